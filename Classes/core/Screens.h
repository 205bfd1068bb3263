#pragma once

// What every screen does, written once.

#include <functional>
#include <string>
#include <string_view>

#include "core/CommonFunc.h"
#include "core/ManageMusic.h"
#include "core/MyAlertLayout.h"
#include "core/MyGame.h"
#include "engine/Engine.h"

/// The box that every screen is designed in. The visible area is wider or taller, never smaller.
constexpr engine::Size kDesignSize{480, 800};
constexpr float kDesignWidth = kDesignSize.width;
constexpr float kDesignHeight = kDesignSize.height;
/// The z of covers, and of popups that lie over all else on their scene.
constexpr int kCoverZ = 99999;
/// The notice of saving trouble may come up over any screen of its scene, and lies over them all.
constexpr int kTroubleNoticeZ = kCoverZ + 1;
/// Black at 60 %, which dims what lies behind a popup.
constexpr engine::Color kDimColor{0, 0, 0, 153};

inline MyGame* hub() {
    return MyGame::getInstance();
}

// Sound. The paths are members of `ManageMusic`.

void playSound(const char* path);
void playClick();
void playClose();
void playMusic(const char* path, bool loop = true);

// Layouts and popups.

/// Adds the layout to `parent`, anchored by its middle at the middle of the visible area.
engine::Panel* addCenteredLayout(engine::Node* parent, std::string_view file, int z = 0);
/// Adds a dim layer that swallows every touch, by default behind the parent's other children.
engine::ColorLayer* addDimBackdrop(engine::Node* parent, int z = -1, engine::Color color = kDimColor);
/// From scale 0 to 1 with a bounce, in 0.4 s. The node is at scale 0 from its first step; set that
/// yourself too if it may be drawn before then.
engine::ActionPtr popIn();
/// The reverse, to scale 0.
engine::ActionPtr popOut();
/// Runs `function` on the node's time, so never once the node has been removed.
void runAfter(engine::Node* node, float seconds, std::function<void()> function);
/// For an object that fills a layout which others place: a tap on `button` calls `action` with the object
/// while it lives, and does nothing once it has gone.
template <class Owner, class Action>
void onTapWhileAlive(engine::Button* button, Owner* owner, Action action) {
    engine::onTap(button, [watched = engine::Weak<Owner>(owner), action] {
        if (Owner* alive = watched) action(*alive);
    });
}
/// Moves the button by the design offset and binds it. It shows whenever the host offers a game centre.
void setUpGameCenterButton(engine::Button* button);

// Texts.

const std::string& tipText(int id);
void showToast(const std::string& text);
void showToast(int tipId);
/// Each adds a one-second touch blocker and an alert to `parent`, the alert at `z` and the blocker just
/// under it. The owner removes the alert when it is answered. A question is `setLabel`'s form, a notice
/// `setSingleLabel`'s; both have the two buttons.
MyAlertLayout* askQuestion(engine::Node* parent, MyAlertDelegate* owner, const std::string& text);
MyAlertLayout* showNotice(engine::Node* parent, MyAlertDelegate* owner, const std::string& text,
                          int z = MyAlertLayout::kZ);
/// Tells the player, once, that progress is not being saved, or that a damaged save was put aside: in
/// a notice, or in a toast while a level is played.
void tellOfSavingTrouble();

// Animations and particles.

/// A new armature, not yet added anywhere, that plays a movement.
engine::Armature* playingArmature(std::string_view name, int movement = 0);
engine::Armature* playingArmature(std::string_view name, std::string_view movement);
/// The same, added to `parent`: at a point, or at the middle of its box.
engine::Armature* addArmature(engine::Node* parent, std::string_view name, engine::Vec2 at, int movement = 0,
                              int z = 0);
engine::Armature* addCenteredArmature(engine::Node* parent, std::string_view name, int movement = 0,
                                      int z = 0);
/// Adds an effect that stays.
engine::Particles* addParticles(engine::Node* parent, std::string_view file, engine::Vec2 at, int z = 0);
/// Adds an effect that removes itself after `seconds`.
engine::Particles* addBriefParticles(engine::Node* parent, std::string_view file, engine::Vec2 at,
                                     float seconds, int z = 0);
