#pragma once

#include "engine/physics/Physics.h"

class GameData;
class GameLayer;

/// What kind of thing a body is.
namespace category {
constexpr int kOuterWall = 0x1111;
constexpr int kInnerWall = 0x1110;
constexpr int kBall = 0x1010;
constexpr int kBrick = 0x10;
constexpr int kBar = 0x11;
constexpr int kMonster = 0x100;
constexpr int kGridBall = 0x101;
constexpr int kBullet = 0x110;
constexpr int kMoveGrid = 0x111;
}  // namespace category

/// Hands a new contact to the model's rule for that pair, in whichever order the pair is reported.
class ContactRouter {
public:
    ContactRouter(GameData& model, GameLayer& view) : model_(model), view_(view) {}

    /// True when the two collide, false when they pass through each other.
    bool route(const engine::Body& first, const engine::Body& second);

private:
    /// A body as the model knows it.
    struct Party {
        int category = 0;
        /// Into the model's vector of that kind; 0 for walls and the paddle.
        int index = 0;
        /// False for a body that has outlived its object.
        bool exists = true;
    };

    Party identify(const engine::Body& body);
    bool routeBall(int ball, Party other);
    bool routeBullet(int bullet, Party other);
    bool routeGridBall(int gridBall, Party other);
    bool routeMonster(int monster, Party other);

    GameData& model_;
    GameLayer& view_;
};
