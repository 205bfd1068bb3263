// The props and coins that bricks drop: choosing them, letting them fall and catching them.

#include "core/Screens.h"
#include "engine/base/Random.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"

using namespace engine;

namespace {

// While there are bad props to choose from, about one random prop in five is a bad one.
constexpr double kBadPropChance = 0.2;
/// A prop that a level drops no more of once one has fallen.
constexpr int kOnceOnlyProp = 6;

constexpr float kMagnetRange = 250;
// Takes the place of kMagnetRange while the laser runs. The magnet still has to be on.
constexpr float kMagnetRangeInBlast = 1000;
/// Units a frame.
constexpr float kMagnetPull = 15;

// Above the paddle's centre.
constexpr float kChocolateLift = 2;
constexpr float kCoinGlowLift = 10;

// The list must not be empty, as there would be no valid index to return.
int anyOf(const std::vector<int>& ids) {
    return ids[gameRandom().below(static_cast<int>(ids.size()))];
}

}  // namespace

// Props.

void GameScene::addProp(const Grid* brick, int id) {
    // kPropNone asks for a choice: a random prop if the level has some, overruled by the brick's
    // own prop if it carries one. Any other id is dropped as given and does not touch the list of
    // droppable props.
    if (id == kPropNone) {
        if (!droppableProps_.empty()) id = randomProp();
        if (brick->getPropId() != kPropNone) id = brick->getPropId();
        if (id == kOnceOnlyProp) removeRoleFromVec(id);
    }
    // Still nothing chosen, because the level has no droppable props and the brick carries none,
    // so a coin falls instead.
    if (id == kPropNone) return addGold(brick);
    gameData->createProp(gameLayer->addProp(id, brick->getCenter()), brick->getCenter(), id);
}

// droppableProps_ must not be empty, which addProp checks before it calls. With no bad props the
// chance is not even drawn.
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
        const GameProp& prop = *props[index];
        if (prop.getTag() < 0) continue;
        gameData->dropProp(prop);
        gameLayer->moveProp(prop.getTag(), prop.getDrawPosition());
        gameData->catchProp(prop);
        if (!prop.wasCaught() && !prop.wasMissed()) continue;

        // The id and place are copied out now, since the prop may be gone once it is retired or
        // its effect has emptied the list. A missed prop becomes kPropNone and has no effect.
        const int caughtId = prop.wasCaught() ? prop.getPropId() : kPropNone;
        const float x = prop.getDrawPosition().x;
        gameLayer->removeProp(prop.getTag());
        gameData->retireProp(prop);
        if (caughtId != kPropNone) applyCaughtProp(caughtId, x);
    }
    // Spent props leave the list only after the walk, so that the indexes above do not shift.
    gameData->removeSpentProps();
}

// Chocolate goes to the touch layer and the strawberry bomb takes a life, while the other props
// are handed to the model.
void GameScene::applyCaughtProp(int id, float x) {
    playSound(ManageMusic::soundGetDaoju);
    if (id == kPropChocolate) {
        gameLayer->addQiaoKLEffect({x, gameData->getBar().getPosition().y + kChocolateLift});
        touchLayer->setQiaoKeLi();
    } else if (id == kPropStrawberryBomb) {
        setCaoMeiZhadan();
    } else {
        gameData->addProps(id);
    }
}

void GameScene::setCaoMeiZhadan() {
    // Once the level is as good as won, takeLife is not called at all and the bomb costs nothing.
    if (!isAsGoodAsWon() && takeLife()) showSpareLives();
}

void GameScene::clearProps() {
    for (const GameProp* prop : gameData->getProps()) {
        if (prop->getTag() >= 0) gameLayer->removeProp(prop->getTag());
    }
    gameData->clearProps();
    gameLayer->resetProp();
    gameData->resetProp();
}

// Coins.

void GameScene::addGold(const Grid* brick) {
    // The level number is also the limit on coins: on level 3 three coins can drop and a fourth
    // request does nothing. Coins are counted as they drop, so missing one does not make room for
    // another.
    if (droppedCoins_ >= currentLevel) return;
    ++droppedCoins_;
    gameData->createGold(gameLayer->addGold(brick->getCenter(), kGold100), brick->getCenter(), kGold100);
}

void GameScene::updateGold() {
    if (isPaused || coinsFrozen_) return;
    for (const CGameGold* coin : gameData->getCoins()) {
        moveCoin(*coin);
        gameData->catchProp(*coin);
        if (coin->wasCaught()) {
            playSound(ManageMusic::soundGetDaoju);
            gameLayer->addGoldTXEffect(
                {coin->getDrawPosition().x, gameData->getBar().getPosition().y + kCoinGlowLift});
            collectCoin(*coin);
        } else if (coin->wasMissed()) {
            gameLayer->removeGold(coin->getTag());
            gameData->retireProp(*coin);
        }
    }
    gameData->removeSpentGolds();
}

// A free coin falls first and is then tested against the magnet from its new place. Once held it
// no longer falls, and its distance is not tested again here. A coin 600 units from the paddle is
// held only while the laser runs.
void GameScene::moveCoin(const CGameGold& coin) {
    GameData& model = *gameData;
    const Vec2 bar = model.getBar().getPosition();
    const auto pull = [&model, &coin, bar] { model.pullCoin(coin, bar, kMagnetPull); };
    if (!coin.isPulled()) {
        model.dropProp(coin);
        const float range = isLaserRunning ? kMagnetRangeInBlast : kMagnetRange;
        model.letMagnetHold(coin, model.isMagnetOn() && bar.distance(coin.getDrawPosition()) <= range);
        if (coin.isPulled()) pull();
    }
    if (coin.isPulled()) pull();
    gameLayer->moveGold(coin.getTag(), coin.getDrawPosition());
}

/// The view flies the coin to the HUD, and has it counted when it arrives.
void GameScene::collectCoin(const CGameGold& coin) {
    gameLayer->addGoldEffect(coin.getTag(), coin.getGoldValue());
    gameData->retireProp(coin);
}

// Collects the coins wherever they are, without a catch. The flag is set first and makes
// updateGold return at once for as long as it stays set.
void GameScene::JiGuangGetJinBi() {
    coinsFrozen_ = true;
    for (const CGameGold* coin : gameData->getCoins()) collectCoin(*coin);
    gameData->clearGolds();
}

// Unlike JiGuangGetJinBi, this takes the coins away without collecting them, and it ends the
// magnet first.
void GameScene::clearGolds() {
    propCiTieFinished();
    for (const CGameGold* coin : gameData->getCoins()) gameLayer->removeGold(coin->getTag());
    gameData->clearGolds();
}
