#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/MyGame.h"
#include "core/ScreenTypes.h"
#include "engine/Engine.h"
#include "playfield/FieldCodes.h"
#include "playfield/FieldController.h"

class Ball;
class CGameGold;
class FuhuoLayer;
class GameData;
class GameLayer;
class Grid;
class GridBall;
class MoveGrid;
class PauseLayer;
class StoreLayer;
class TopLayout;
class TouchLayer;
struct StageMapInfo;

/// The controller of one level: it lays the level out, drives the model every frame, keeps lives, score
/// and clock, and ends the level. It is not a node. The hub owns it and deletes it as soon as the next
/// scene's build begins, while its layers run on under the cover; they watch it through a `Weak`.
///
/// It calls down into its model, its view and its touch layer, which report up through `FieldController`
/// alone: the overrides below are all that the play field can reach of its controller.
class GameScene : public FieldController {
public:
    /// Bricks that the stage asks for, and how many are still to be broken.
    struct Target {
        GridType type;
        int count;
    };

    static constexpr int kBestTimeRating = 5;

    GameScene();
    ~GameScene() override;

    // The stages of the build, in their order. The scene is assembled from the layers below before the
    // last one.

    void init();
    /// Only loads what the results screen needs: each result gets a layer of its own.
    void initJieSuanLayer();
    void initFuhuoLayer();
    void initPauseLayer();
    void initStoreLayer();
    void initTopLayout();
    void BeginGameSchedule();
    /// Lays out the hub's current level and starts its goal banner.
    void initMap();
    bool isReady() const { return ready_; }

    // Speed and pause.

    /// Of everything that is scheduled, and of the physics.
    void setTimeScale(float scale) override;
    /// At normal speed, ends it and returns true: slow motion is due, unless a `setTimeScale` to normal
    /// speed comes first.
    bool armSlowMotion() override;
    /// Stops the frame loop, the clock and the input. Holding the physics is the caller's business.
    void pauseGame() override;
    /// Back to play at normal speed. A level that has ended stays as it is.
    void resumGame() override;
    bool hasEnded() const override { return isWon || isLost; }

    // Screens (GameSceneScreens.cpp).

    void changeToGameLayer() override;
    void changeToPauseLayer() override;
    void changeToFuhuoLayer();
    /// A new results screen over the field, with the bonuses in percent half a second later. A defeat
    /// shows neither stars nor score.
    void createJieSuanLayer(bool victory, int stars, int score, int gold, float goldFactor,
                            float scoreFactor);
    void callStoreLayer(STORELAYER_TYPE page) override;
    void cancelStoreLayer();
    /// The paddle's input, and with it the panel that sells power-ups.
    void setTouchLayerEnable(bool enabled) override;
    bool isPaddleEnabled() const override;
    void showTopLayout(bool visible) override;
    // The ways out of a level, all to its map. Each deletes the controller before it returns.
    static void leaveToMap();
    static void leaveToLevelStart();
    static void replay();

    // Set-up (GameSceneSetup.cpp).

    /// Null, and logged, for a level that has none.
    static const StageMapInfo* findStage(int level);
    static GridType getGridType(int kind);
    int timeAddition(int seconds) const;
    int lifeAddition(int count) const;
    void initWormHole() override;
    void clearWormHole() override;

    // The goal (GameSceneGoal.cpp).

    void refreshTarget(const Grid* brick);
    void refreshTargetLayout() override;

    // Paddle and balls (GameSceneBalls.cpp).

    bool containsControlBar(engine::Vec2 point) const;
    void controlBarMoveBy(engine::Vec2 offset);
    void setRoleScaleAndAnimation(int dragX);
    void setRolePlayIndex(int index);
    void shoot() override;
    /// Replaces all balls with one that waits on the centred paddle.
    void resetBall();
    void stopAllBalls() override;

    // Bricks (GameSceneBricks.cpp).

    void gridOnHited(int tag, int type);
    /// A bomb brick destroys the eight cells around it.
    void zhadanGrid(const Grid* bomb) override;
    void setGridDead(engine::Vec2 origin, int cell);
    /// The laser's or the bomb's blast: every brick pays out and goes.
    void GoJiGuang() override;

    // Monsters and grid balls (GameSceneMonsters.cpp).

    const GridBall* addGridBall(const Grid* brick) override;
    const GridBall* addMonsterBall(engine::Vec2 point, BallType kind, int radius);
    /// Starts a monster's reaction, whose end clears its `isActing`.
    void rotationSheJi(const GridBall* monster) override;
    static float jisuanRotation(engine::Vec2 from, engine::Vec2 to);
    void clearGridBalls() override;

    // Drops (GameSceneDrops.cpp).

    /// For `kPropNone` the controller chooses, and may drop a coin instead.
    void addProp(const Grid* brick, int id) override;
    int randomProp() const;
    /// True once in a level, for the first brick that dies: it drops the prop that the level shows off.
    bool takeFirstDrop() override { return std::exchange(isFirstDrop, false); }
    /// A level drops as many coins as its number, and no more.
    void addGold(const Grid* brick) override;
    /// Sends every falling coin to the HUD.
    void JiGuangGetJinBi() override;
    /// Also ends the running power-ups.
    void clearProps() override;

    // Power-ups (GameScenePowerUps.cpp). The view times each one, and calls its `Finished` at the end.

    /// Ends those that cannot run beside prop `id`.
    void propStopAllTimeProps(int id) override;
    /// A long paddle that was paid for: it lasts the level, and every new ball finds it long.
    void keepBarLong() override;
    /// The fire ball that was taken into the level, for the first launch; true once.
    bool takePendingFireBall() override { return std::exchange(isFireBallPending, false); }
    void propMakeBarLonger(bool longer) override;
    void propMakeBarLongerFinished() override;
    void propStopBar();
    void propIncreaseBallNum() override;
    void propAddBottomLine() override;
    void propAddBottomLineFinished() override;
    void propFireBall(float seconds) override;
    void propFireBallFinished() override;
    void propStopFireBall() override;
    void propChangeBallSpeed(bool faster) override;
    void propChangeBallSpeedFinished() override;
    void propStopChangeBallSpeed();
    void propStopBallOnBar() override;
    void propStopBallOnBarFinished() override;
    void propChongwuSheji() override;
    void propStopChongwuSheji() override;
    /// One shot of the pet.
    const Ball* ManagePetBullets() override;
    void propCiTie() override;
    void propCiTieFinished() override;
    void propChangeZhongliFinished() override;
    void propBarReverseControlFinished() override;

    // Score, gold and lives (GameSceneScore.cpp).

    void addplayerScores(int points) override;
    /// Shows a step of the victory's count-up; the score itself stays.
    void addplayerScoresVictory(int shown) override;
    void addplayerGold(int gold) override;
    /// Stops at three.
    void addplayerLife(int count);
    void subLife();
    /// The hub has moved on to the next level number.
    void addCurrentLevel();

    // The end (GameSceneEnd.cpp). Each ends in two steps, and the view plays its sequence between them:
    // the step with a time (which it does not use) comes at the sequence's end.

    /// Bonuses, stars, unlocks; then the view's victory.
    void gameVictory();
    /// The results screen, the records and the payout.
    void gameVictory(float) override;
    /// Play stops; then the view's defeat.
    void gameDefeat();
    /// The revive offer, and the gold caught so far.
    void gameDefeat(float) override;
    /// In diamonds; each revive in a level costs twice the one before.
    static constexpr int kFirstRevivePrice = 5;
    int getFuhuoNeedDiamonds() const;
    /// Goes on with a lost level.
    void revive();
    /// Starts the blast that clears the board.
    void boom();
    /// The view's blast is under way, from the frame before its animation starts until it has settled.
    void blastBegins() override { isLaserRunning = true; }
    void blastSettles() override { isLaserRunning = false; }

    // What the model, the view, the screens and the tools read. The model and the layers that these hand
    // out change through their own operations.

    GameData* getGameData() const { return gameData.get(); }
    GameLayer* getGameLayer() const { return gameLayer.get(); }
    TouchLayer* getTouchLayer() const { return touchLayer.get(); }
    FuhuoLayer* getFuhuoLayer() const { return fuhuoLayer.get(); }
    PauseLayer* getPauseLayer() const { return pauseLayer.get(); }
    StoreLayer* getStoreLayer() const { return storeLayer.get(); }
    TopLayout* getTopLayout() const { return topLayout.get(); }

    int getCurrentLevel() const override { return currentLevel; }
    const std::array<int, 3>& getStarThresholds() const { return starThresholds; }
    const std::vector<Target>& getTargets() const { return targets; }
    int getScore() const override { return score; }
    int getLevelGold() const override { return levelGold; }
    /// What the defeats have paid of the level's gold.
    int getPaidGold() const { return paidGold; }
    float getGoldFactor() const { return goldFactor; }
    float getScoreFactor() const { return scoreFactor; }
    int getLives() const override { return lives; }
    int getStars() const { return stars; }
    int getTimeLimit() const { return timeLimit; }
    int getRemainingTime() const override { return remainingTime; }
    int getTimeRating() const { return timeRating; }
    float getTimeScale() const override { return timeScale; }
    bool isAtNormalSpeed() const override { return isNormalSpeed; }
    bool isGamePaused() const override { return isPaused; }
    bool hasWon() const { return isWon; }
    bool hasLost() const { return isLost; }
    bool isBlastRunning() const override { return isLaserRunning; }

    /// The boosts that were taken into the level, as they stand.
    struct Boosts {
        bool fireBallPending;
        bool goldBonus;
        bool longBar;
        bool bullets;
    };
    Boosts getBoosts() const { return {isFireBallPending, hasGoldBonus, hasLongBar, hasBullets}; }
    bool isBarLongForTheLevel() const override { return hasLongBar; }

private:
    friend struct GameSceneSeam;

    // Only the controller's own files write the fields below, and in the tests `GameSceneSeam`.

    std::unique_ptr<GameData> gameData;
    engine::Ptr<GameLayer> gameLayer;
    engine::Ptr<TouchLayer> touchLayer;
    engine::Ptr<FuhuoLayer> fuhuoLayer;
    engine::Ptr<PauseLayer> pauseLayer;
    engine::Ptr<StoreLayer> storeLayer;
    engine::Ptr<TopLayout> topLayout;

    /// The level being played, the hub's `currentLevel` when it was set up.
    int currentLevel = 0;
    std::array<int, 3> starThresholds{};
    /// Empty unless they are the level's goal.
    std::vector<Target> targets;

    /// The score that counts. The view's `shownScore` only looks the same: it is what the victory's
    /// count-up shows on its way from the score before the bonus to the score after it.
    int score = 0;
    /// The gold caught in the level; once it is won, the total with its bonuses. The view's `shownGold` only
    /// looks the same, as `shownScore` does.
    int levelGold = 0;
    /// What defeats have paid of `levelGold`. A win pays the rest of its total.
    int paidGold = 0;
    int levelDiamonds = 0;
    /// The ball in play is one of them, and the HUD shows the others. The view's `livesToCount` only looks
    /// the same: it is what the victory's count-down of them has still to show.
    int lives = 0;
    int stars = 0;
    float goldFactor = 1;
    float scoreFactor = 1;

    int timeLimit = 0;
    int remainingTime = 0;
    /// From 1 to `kBestTimeRating`, by the share of the time that is left.
    int timeRating = 0;
    float timeScale = 1;

    bool isPaused = false;
    bool isWon = false;
    bool isLost = false;
    /// A blast is clearing the board. The victory waits until this is cleared.
    bool isLaserRunning = false;
    bool isNormalSpeed = false;
    bool isFirstDrop = false;

    // The boosts that were taken into the level. They only look like the power-ups of their kind, which the
    // model times.
    /// Until the first launch, which starts a timed fire ball (the model's `fireBallOn`).
    bool isFireBallPending = false;
    bool hasGoldBonus = false;
    /// Also set by a long paddle bought in the level. It lasts the level, and every new ball finds the
    /// paddle long; the model's `longBarOn` only says that the paddle is long now.
    bool hasLongBar = false;
    /// The view shows its bullet button, whose one press starts the pet's timed shooting.
    bool hasBullets = false;

    // The frame loop and the clock.
    void update(float dt);
    void initClock(int seconds);
    void startClock();
    void updateLoadingBar();

    // Screens.
    /// Dims it and takes its controls away, for a popup.
    void coverField();

    // Set-up.
    void clearField();
    void initProps();
    void initBeginProp();
    void setBeginYNormal();
    void initLevel(const StageMapInfo& stage);
    void initGoal(const StageMapInfo& stage);
    void initGrids();
    void replaceMarker(int cell);
    void coverFootprint(int cell, int width, int height);
    const Grid* createGrid(int cell, int width, int height);
    void initMoveGrid(int cell, bool horizontal);

    // The goal.
    void addTargetLayer();
    void endOpening();
    void holdOpening(bool held);
    engine::Node* addTargetGrid(engine::Node* parent);
    std::vector<engine::Node*> targetItems() const;
    void setGridAndCount(engine::Node* item, GridType type, int count, bool withPicture);
    void transformTargetGrid(float seconds);

    // Balls.
    void updateBall(float dt);
    void stepBall(const Ball& ball, float dt);
    void isOnWormHole(const Ball& ball);
    void breakLoop(const Ball& ball);
    const Ball* addBallAt(engine::Vec2 point, BallType type);
    void bindSprite(const Ball& ball, int tag);
    void fireBullet(const Ball& bullet, int tag, engine::Vec2 direction);
    /// With the bullets, and without them.
    std::vector<const Ball*> ballsOnField() const;
    std::vector<const Ball*> playerBalls() const;
    void clearBallOnLayer();
    void clearBalls();

    // Bricks.
    void updateGrid(float dt);
    /// True when no brick keeps the level going.
    bool retireDeadBricks();
    void retire(const Grid& brick);
    void turnMoversAt(const Grid& brick);
    void stepMover(const MoveGrid& mover, float dt);
    bool isGoalMet() const;
    /// All bricks go: with their debris, or without a trace.
    void removeGrids();
    void clearGrids();

    // Monsters.
    void updateGridBall();
    void stepGridBall(const GridBall& ball);
    engine::ActionPtr beginReaction(const GridBall* monster);
    void fireVolleyShot(const GridBall& turret, engine::Vec2 direction);
    const Ball* ManageBallBullets(engine::Vec2 point, engine::Vec2 direction, float angle);
    void pauseGridBall();
    void resumeGridBall();
    void pauserotationSheJi(const GridBall& monster);
    void resumerotationSheJi(const GridBall& monster);

    // Drops.
    void removeRoleFromVec(int id);
    void updateProp();
    void applyCaughtProp(int id, float x);
    void setCaoMeiZhadan();
    void updateGold();
    void moveCoin(const CGameGold& coin);
    void collectCoin(const CGameGold& coin);
    void clearGolds();

    // Power-ups.
    const Ball* addSingleBall(const Ball& from, engine::Vec2 direction);

    // Score and the end.
    void refreshData();
    void showScore(int shown);
    void showSpareLives();
    /// From the start of a blast to the victory, which comes a frame after `isLaserRunning` is cleared.
    bool isAsGoodAsWon() const { return isLaserRunning || isBoardBlasted_; }
    /// False when that was the last one, and the level is lost.
    bool takeLife();
    void stopPlay();
    void deblockProp();
    int scoreAddition(int points);
    int goldAddition(int gold);
    int diamondAddition(int diamonds) const;
    bool setBestLevel(int level);
    void setBestScores(int points);
    void setBestStars(int count);
    /// What the defeats or the win have not paid yet of the level's gold.
    void payLevelGold();
    /// Credits and saves at once; the top bar shows it with `showPayout`.
    void payOut(int gold, int diamonds);
    void showPayout();

    /// What the deployed role adds at its upgrade level. Each is 0 for a role that does not.
    struct RoleBonus {
        int scorePercent = 0;
        int timePercent = 0;
        int goldPercent = 0;
        int goldPercentOfLevel = 0;
        int lives = 0;
        int diamonds = 0;
    };
    static RoleBonus bonusOf(int role, int roleLevel);

    engine::Timers timers_;
    bool ready_ = false;
    /// Behind the currency bar, except over the store, which has a backdrop of its own.
    engine::Node* hudCover_ = nullptr;
    RoleBonus roleBonus_;
    bool isBoardBlasted_ = false;
    int reviveCount_ = 0;
    /// What the end of the level has paid and saved before its screen shows it: the top bar leaves it
    /// out, and the coins' sound waits, until the results or the revive offer come up. Meanwhile a coin
    /// that lands is paid with the rest.
    bool isPayoutHeld_ = false;
    MyGame::Unshown payoutOnItsWay_;
    bool isGoldSoundDue_ = false;
    bool isDiamondSoundDue_ = false;
    int bestStars_ = 0;
    int bestScore_ = 0;

    static constexpr int kNoTargetScore = -1;
    int targetScore_ = kNoTargetScore;
    bool showsGoalPicture_ = false;
    bool targetsMode_ = false;
    /// The banner is gone once the level has begun.
    engine::Weak<engine::Node> banner_;
    /// The picture of a whole board, or else the target panel.
    engine::Weak<engine::Node> goalPanel_;
    engine::Node* targetPanel_ = nullptr;

    bool hasWormHoles_ = false;
    /// The first two are the pair.
    std::vector<engine::Vec2> wormHoleCells_;

    std::vector<int> droppableProps_;
    std::vector<int> badProps_;
    int droppedCoins_ = 0;
    bool coinsFrozen_ = false;
};
