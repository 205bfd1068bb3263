#pragma once

/// The screen that has the input.
enum class CurrentLayerTag {
    Title = 0,
    Props = 1,
    Settings = 2,
    ChapterSelect = 3,
    LevelMap = 4,
    Store = 5,
    RoleList = 7,
    PetList = 8,  ///< Only on the menu's back-stack; while the pets show, the current screen is `RoleList`.
    Playing = 100,
    LevelStore = 101,
    Results = 102,
    LeavingLevel = 104,
    Revive = 105,
    Pause = 106,
};

/// What a shortcut button leads to, and which list the role and pet screen shows.
enum class LAYER_TYPE { Roles = 0, Pets = 1, Props = 2 };

/// The store page that a caller asks for. There are only two: `Free` shows the stamina page, and
/// `Diamonds` leaves the page as it is.
enum class STORELAYER_TYPE { Gold = 0, Diamonds = 1, Stamina = 2, Free = 3 };

/// A step of the tutorial. Steps count up from the first; the free bomb's hint stands apart.
using NEWBIEGUIDE_TYPE = int;
constexpr NEWBIEGUIDE_TYPE kGuideFirstStep = 1;
constexpr NEWBIEGUIDE_TYPE kGuideFreeBomb = 500;
