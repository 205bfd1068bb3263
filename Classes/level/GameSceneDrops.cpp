// The props and coins that bricks drop: choosing them, letting them fall and catching them.

#include "core/Screens.h"
#include "engine/base/Random.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"

using namespace engine;

namespace {

constexpr double kBadPropChance = 0.2;
/// A prop that a level drops no more of once one has fallen.
constexpr int kOnceOnlyProp = 6;

constexpr float kMagnetRange = 250;
constexpr float kMagnetRangeInBlast = 1000;
/// Units a frame.
constexpr float kMagnetPull = 15;

// Above the paddle's centre.
constexpr float kChocolateLift = 2;
constexpr float kCoinGlowLift = 10;

int anyOf(const std::vector<int>& ids) {
    return ids[gameRandom().below(static_cast<int>(ids.size()))];
}

}  // namespace

// Props.

void GameScene::addProp(Grid* brick, int id) {
    if (id == kPropNone) {
        if (!droppableProps_.empty()) id = randomProp();
        if (brick->propId != kPropNone) id = brick->propId;
        if (id == kOnceOnlyProp) removeRoleFromVec(id);
    }
    if (id == kPropNone) return addGold(brick);
    gameData->createProp(gameLayer->addProp(id, brick->center), brick->center, id);
}

int GameScene::randomProp() const {
    const bool bad = !badProps_.empty() && gameRandom().next() < kBadPropChance;
    return anyOf(bad ? badProps_ : droppableProps_);
}

void GameScene::removeRoleFromVec(int id) {
    std::erase(droppableProps_, id);
}

void GameScene::updateProp() {
    const auto& props = gameData->getProps();
    // A strawberry bomb may end the level, which empties the list.
    for (std::size_t index = 0; !isPaused && index < props.size(); ++index) {
        GameProp& prop = *props[index];
        if (prop.tag < 0) continue;
        prop.propupdate();
        gameLayer->moveProp(prop.tag, prop.drawPosition);
        prop.checkCollision(&gameData->getBar());
        if (!prop.isCaught && !prop.isMissed) continue;

        const int caughtId = prop.isCaught ? prop.propId : kPropNone;
        const float x = prop.drawPosition.x;
        gameLayer->removeProp(prop.tag);
        prop.resetProp();
        if (caughtId != kPropNone) applyCaughtProp(caughtId, x);
    }
    gameData->removeSpentProps();
}

void GameScene::applyCaughtProp(int id, float x) {
    playSound(ManageMusic::soundGetDaoju);
    if (id == kPropChocolate) {
        gameLayer->addQiaoKLEffect({x, gameData->getBar().position.y + kChocolateLift});
        touchLayer->setQiaoKeLi();
    } else if (id == kPropStrawberryBomb) {
        setCaoMeiZhadan();
    } else {
        gameData->addProps(id);
    }
}

void GameScene::setCaoMeiZhadan() {
    if (!isAsGoodAsWon() && takeLife()) showSpareLives();
}

void GameScene::clearProps() {
    for (const auto& prop : gameData->getProps()) {
        if (prop->tag >= 0) gameLayer->removeProp(prop->tag);
    }
    gameData->clearProps();
    gameLayer->resetProp();
    gameData->resetProp();
}

// Coins.

void GameScene::addGold(Grid* brick) {
    if (droppedCoins_ >= currentLevel) return;
    ++droppedCoins_;
    gameData->createGold(gameLayer->addGold(brick->center, kGold100), brick->center, kGold100);
}

void GameScene::updateGold() {
    if (isPaused || coinsFrozen_) return;
    for (const auto& coin : gameData->getCoins()) {
        moveCoin(*coin);
        coin->checkCollision(&gameData->getBar());
        if (coin->isCaught) {
            playSound(ManageMusic::soundGetDaoju);
            gameLayer->addGoldTXEffect({coin->drawPosition.x, gameData->getBar().position.y + kCoinGlowLift});
            collectCoin(*coin);
        } else if (coin->isMissed) {
            gameLayer->removeGold(coin->tag);
            coin->resetProp();
        }
    }
    gameData->removeSpentGolds();
}

void GameScene::moveCoin(CGameGold& coin) {
    const Vec2 bar = gameData->getBar().position;
    const auto pull = [&coin, bar] {
        coin.drawPosition += (bar - coin.drawPosition).normalized() * kMagnetPull;
        // Should the magnet end now, the coin falls from here.
        coin.position = coin.drawPosition;
    };
    if (!coin.isAttracted) {
        coin.propupdate();
        const float range = isLaserRunning ? kMagnetRangeInBlast : kMagnetRange;
        coin.isAttracted = gameData->isMagnetOn() && bar.distance(coin.drawPosition) <= range;
        if (coin.isAttracted) pull();
    }
    if (coin.isAttracted) pull();
    gameLayer->moveGold(coin.tag, coin.drawPosition);
}

/// The view flies the coin to the HUD, and has it counted when it arrives.
void GameScene::collectCoin(CGameGold& coin) {
    gameLayer->addGoldEffect(coin.tag, coin.goldValue);
    coin.resetProp();
}

void GameScene::JiGuangGetJinBi() {
    coinsFrozen_ = true;
    for (const auto& coin : gameData->getCoins()) collectCoin(*coin);
    gameData->clearGolds();
}

void GameScene::clearGolds() {
    propCiTieFinished();
    for (const auto& coin : gameData->getCoins()) gameLayer->removeGold(coin->tag);
    gameData->clearGolds();
}
