#pragma once

#include "engine/Engine.h"

/// The title screen: a loading bar that fills once, then the ways in, by login or as a guest.
class MenuLayer : public engine::Layer {
public:
    static constexpr int kStartButtonTag = 238;
    static constexpr int kGuestButtonTag = 24972;

    static MenuLayer* create() { return engine::create<MenuLayer>(); }
    bool init();

    /// Goes on to chapter select, at the chapter of the saved level, whichever screen is showing.
    void goGame();
    /// The hub reports a new role or pet. The title's cast is the same whoever is deployed.
    void refreshRole() {}
    void refreshPet() {}

private:
    void addBackdrop();
    void addCast();
    /// Moves a widget from the layout to a place on the screen.
    template <class T>
    T* lift(int tag, float y, int z);

    void updateLoading();
    void begin();
    void beginGame();
    void guestGame();

    engine::LoadingBar* loadingBar = nullptr;
    engine::Panel* rootLayout = nullptr;
};
