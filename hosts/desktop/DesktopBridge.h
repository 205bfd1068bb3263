#pragma once

#include <functional>
#include <vector>

#include "engine/app/HostBridge.h"

/// The desktop as the game's host: an advertisement is over at once, logging in and out always works,
/// and there is no share page and no game centre.
class DesktopBridge : public engine::HostBridge {
public:
    bool has(const engine::HostMethod& method) override;
    void callVoid(const engine::HostMethod& method, std::initializer_list<int> arguments) override;
    int callInt(const engine::HostMethod& method) override;

    /// Answers what the game has asked so far. Call it between frames.
    void deliverAnswers();

private:
    bool loggedIn_ = false;
    std::vector<std::function<void()>> answers_;
};
