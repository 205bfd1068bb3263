#include "tools/playtest/Invariants.h"

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"

using namespace engine;

namespace playtest {
namespace {

/// Half as much again as the fullest level and the menu have between them while one fades into the other.
constexpr std::size_t kMostObjects = 3000;

std::string currencyOutOfRange() {
    struct Currency {
        const char* name;
        int balance;
        int cap;
    };
    for (const auto& [name, balance, cap] : {Currency{"gold", hub()->getGold(), kMaxGold},
                                             {"diamonds", hub()->getDiamonds(), kMaxDiamonds},
                                             {"stamina", hub()->getStamina(), kMaxStamina}}) {
        if (balance < 0 || balance > cap) return format("%s is out of range: %d", name, balance);
    }
    return {};
}

/// Where the middle of a ball may be. The floor lies below the screen, and the ceiling just above the grid.
Rect betweenWalls() {
    const float floor = field::bottom() - 50;
    const float ceiling = field::top() + 10;
    return {field::left() + field::kWallInset, floor, field::kWidth - 2 * field::kWallInset, ceiling - floor};
}

template <class Balls>
std::string escapeAmong(const Balls& balls) {
    for (const auto& ball : balls) {
        if (!ball->isSlotInUse() || ball->hasDied() || ball->isBullet() || !ball->getNode()) continue;
        const Vec2 place = ball->getNode()->position();
        if (betweenWalls().contains(place)) continue;
        return format("a ball of type %d is outside the walls, at %.1f, %.1f", ball->getBallType(), place.x,
                      place.y);
    }
    return {};
}

std::string ballOutsideWalls() {
    const GameScene* level = hub()->readyGameScene();
    if (!level) return {};
    const GameData& model = *level->getGameData();
    return escapeAmong(model.getBalls()) + escapeAmong(model.getGridBalls()) +
           escapeAmong(model.getMonsters());
}

std::string objectsPilingUp() {
    const std::size_t count = Object::liveCount();
    return count > kMostObjects ? format("objects are piling up: %zu are alive", count) : std::string();
}

}  // namespace

std::string brokenInvariant() {
    for (const auto check : {currencyOutOfRange, ballOutsideWalls, objectsPilingUp}) {
        if (std::string fault = check(); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace playtest
