#pragma once

#include <string_view>
#include <vector>

#include "core/MyAlertLayout.h"
#include "engine/Engine.h"
#include "playfield/FieldGeometry.h"

namespace engine {
class PhysicsWorld;
}
class FieldController;
class GameData;
class Grid;

/// The view of one level: field, sprites, effects and HUD, and the physics under them.
///
/// Each `add` operation returns the new node's tag, which the model keeps; an operation on a tag that no
/// node has does nothing. The layer runs on under the loading cover after its controller has been
/// deleted, and from then on calls nobody.
class GameLayer : public engine::Layer, public MyAlertDelegate {
public:
    /// The view reports to `controller` and shows `model`, which goes with it.
    static GameLayer* create(FieldController* controller, GameData* model) {
        return engine::create<GameLayer>(controller, model);
    }
    bool init(FieldController* controller, GameData* model);

    void setLevel(int number) { level = number; }
    /// The world of the scene that the layer is about to enter, for the bodies that are made before then.
    void useWorldOf(engine::Scene& scene) { physicsWorld = scene.physicsWorld(); }
    /// The next ball gets the first tag again.
    void resetBall() { ballTagCount = 0; }
    /// The same for grid balls.
    void resetGridBall() { gridBallTagCount = 0; }

    // The HUD (GameLayerHud.cpp).

    void refreshplayerScores(int score);
    void refreshplayerGold(int gold);
    void refreshplayerLife(int lives);
    void setgameTime(int seconds);
    void setTimeBarPercent(float percent) { timeBar->setPercent(percent); }
    void setZiDanVisable(bool visible);
    /// Empty: this HUD has no laser button; the laser is sold on the panel.
    void setJiGuangVisable(bool /*visible*/) {}
    /// Empty: the HUD does not show the level's number.
    void refreshCurrentLevel() {}
    /// Empty: the clock's digits show the time, so `timeBar` stays full.
    void updateTimeLoadingBar() {}
    void pauseButton(engine::TouchPhase phase);
    void setPauseEnabled(bool enabled) { pauseBtn->setTouchEnabled(enabled); }
    void zidanBtn();
    /// For a button that fires the laser once.
    void jiguangBtn(engine::Node* button);
    void jinbiTX();
    void initStars();
    /// Sets the share of the star bar that it creeps toward.
    void addStars(float fraction);
    /// The star bar's step; the layer runs it every frame.
    void addPercent();
    /// A quicker step, which takes the bar to its target within the victory's count-up.
    void VictoryStarsLoadingBar();
    /// Adds `digit` to `parent`, to the right of `previous`.
    static void addScoreSingleNum(engine::Node* parent, const engine::Node* previous, engine::Node* digit);

    // Dimming and freezing (GameLayerFreeze.cpp).

    /// Of the physics alone.
    void setPhysicsSpeed(float speed);
    /// Dims the field and keeps touches from it.
    void addcolorLayer();
    void removecolorLayer();
    void addTimeScaleLayer() { slowMotionLayer->setVisible(true); }
    void removeTimeScaleLayer() { slowMotionLayer->setVisible(false); }
    /// The view's half of the controller's `pauseGame`. Timers and physics go on.
    void pauseGame();
    /// Holds the layer's own timers and actions, and the physics.
    void stopActionAndSchedule();
    /// Undoes both, and brings back all that the end of a level hid.
    void resumGame();
    void pauseBoss() { setBossPaused(true); }
    void resumeBoss() { setBossPaused(false); }
    /// Both empty: a boss is a cake among the bricks, with no attacks to start or stop.
    void addBoss() {}
    void closeBoss() {}

    // Paddle, role and pet (GameLayerPaddle.cpp).

    void moveControlBar(engine::Vec2 center);
    void changeBarLong(float scale);
    void setBarVisiable(bool visible);
    bool containsControlBar(engine::Vec2 point) const;
    /// `leftward` is how far the finger moved to the left.
    void setRoleScaleAndAnimation(int leftward);
    void setRolePlayIndex(int index);
    void refreshPetPos();
    float checkPetPos(float x) const;
    /// The paddle dips under a ball; one that it has caught dips with it.
    void addBarEffect(bool withBall, int ballTag);
    void addHurtTX();
    void addQiaoKLEffect(engine::Vec2 point);

    // Bricks (GameLayerBricks.cpp).

    /// -1 for an empty or covered cell.
    int initSingleGrid(GridType type, int cell, engine::Vec2 center);
    /// Adds a bare picture of a brick to `parent`; null for an empty or covered cell.
    engine::Node* getSpriteNodeWithGridType(engine::Node* parent, GridType type);
    static std::string_view getSpriteNameWithGridType(GridType type);
    /// How many toppings a cake loses before it dies.
    static int cakeSegments(GridType type);
    engine::Node* createBossSprite(engine::Node* body, GridType type);
    void gridOnHited(int tag, int type);
    void bossGridOnHited(int tag, int type);
    void decreaseBossHP(int tag, int segment);
    void changeGridColor(GridType type, int tag);
    int addMoveGrid(engine::Vec2 center);
    void moveGrid(int tag, engine::Vec2 center) { moveNode(tag, center); }
    /// The brick breaks.
    void removeGrid(int tag);
    /// The brick just goes.
    void deleteGrid(int tag) { removeChild(tag); }

    // What moves (GameLayerSprites.cpp).

    int addBall(engine::Vec2 point);
    int addBullet(engine::Vec2 point);
    int addShootGridBullet(engine::Vec2 point, float degrees);
    void moveNode(int tag, engine::Vec2 point);
    void moveStopBall(int tag, int x);
    static void removeNode(engine::Node* node) { node->removeFromParent(); }
    void removeBall(int tag) { removeWithCompanion(tag); }
    void removeBullet(int tag) { removeChild(tag); }

    int addGridBall(GridType brickType, engine::Vec2 point);
    /// -1 for a kind that is no monster.
    int addMonster(engine::Vec2 point, BallType kind);
    void addMonsterEnterGame(int tag);
    /// Empty: a monster tumbles with its body, so its picture is never mirrored.
    void setReverseX(int /*tag*/, bool /*facesLeft*/) {}
    void rotateGridBall(int tag);
    void pauserotateGridBall(int tag);
    void resumerotateGridBall(int tag);
    /// It shrinks away.
    void removeGridBall(int tag);

    /// -1 for a negative id.
    int addProp(int id, engine::Vec2 point);
    void moveProp(int tag, engine::Vec2 point);
    void removeProp(int tag) { removeWithCompanion(tag); }
    int addGold(engine::Vec2 point, GoldType value);
    void moveGold(int tag, engine::Vec2 point) { moveNode(tag, point); }
    /// The coin waits in its pool for reuse.
    void removeGold(int tag) { removeChild(tag); }

    void initWormHole(engine::Vec2 a, engine::Vec2 b);
    /// Hole 1 or 2 gulps.
    void scaleWormHole(int hole);
    void deleteWormHole();
    /// Has the controller place the holes again every few seconds, until `closeWormHole`.
    void addWormHole();
    void beginWormHole();
    void closeWormHole();

    // Bodies and contacts (GameLayerPhysics.cpp).

    void createBody(engine::Node* node, BODY_TYPE type);
    /// False lets the two pass through each other.
    bool onContactBegin(engine::Body& first, engine::Body& second);
    void setBallShoot(int tag, engine::Vec2 direction, float speed);
    void setGridBallShoot(int tag, engine::Vec2 direction);
    void setBulletShoot(int tag, engine::Vec2 direction);
    void setBallResver(int tag, bool alongX);
    /// Keeps the body's speed; no direction stops it.
    void setBallNewDirection(int tag, engine::Vec2 direction);
    // Every frame, each body gets its speed back along the way it is going.
    void moveBall(int tag, float speed);
    void moveBullet(int tag);
    void moveGridBall(int tag);

    // Timed power-ups (GameLayerPowerUps.cpp). Starting one that runs gives it its full time again, and
    // starting its opposite ends both. Each end is called by its timer or early, and tells the controller.

    void MakeBarLonger(float scale, float seconds, bool longer);
    void ResetBar();
    void addBottomLine(float seconds);
    void closeBottomLine();
    void setFireBall(int ballTag, float seconds);
    void closeFireBall();
    void addFireEffect(int ballTag);
    void setBallNormal(int ballTag);
    void changeBallSpeed(float seconds, bool faster);
    void closeBallSpeed();
    void setBallSpeedNormal(int ballTag);
    void changeZhongli(float seconds, bool flipped);
    void closeZhongli();
    void stopBall(float seconds);
    void closeStopBallSchedule();
    void ChongwuSheji(float interval, float seconds);
    void ChongwuShejiOver();
    void addCiTie(float seconds);
    void CiTieOver();
    /// Ends all but the speed and gravity effects.
    void resetProp();

    // Effects, which clean up after themselves (GameLayerEffects.cpp).

    void addMarginEffect(engine::Vec2 point);
    void addGridEffect(engine::Vec2 point);
    void addGridDeadEffect(engine::Vec2 point);
    void addBulletEffect(engine::Vec2 point);
    void addBallEffect(engine::Vec2 point, int ballTag);
    void addGridScore(engine::Vec2 point, int value);
    void addzhadanGridEffect(engine::Vec2 point);
    /// Has the controller blow up the bomb's neighbours in a moment.
    void zhadanGrid(Grid* bomb);
    void addGoldTXEffect(engine::Vec2 point);
    /// The coin flies to the HUD, and counts when it arrives.
    void addGoldEffect(int coinTag, int value);

    // The panel that sells power-ups during play (GameLayerPurchase.cpp).

    void setBuyPropBtnVisable(bool visible) { buyPropPanel->setVisible(visible); }
    void setBuyPropToggleEnabled(bool enabled);
    void openOrCloseBuyProp();
    void openBuyPropInGame();
    void closeBuyPropInGame();
    void BuyProp(int offerTag);
    void payDiamond(int price, int offerTag);
    void paySuccess(int offerTag);
    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

    // The end of a level (GameLayerFinale.cpp).

    /// Where the victory's count-up starts: the figures before the bonuses.
    void countUpFrom(int score, int gold);
    /// Stars, count-up and title; then `gameVictory(float)`.
    void gameVictory();
    /// The end of the victory: the controller's results screen. The time is not used.
    void gameVictory(float);
    /// The role's fall; then `gameDefeat(float)`.
    void gameDefeat();
    /// The end of the defeat: the controller's revive offer, to the level's music. The time is not used.
    void gameDefeat(float);
    /// The laser and the bomb, which both clear the board. From this call on the level cannot be lost.
    void playJiGuang() { playBlast("jiguangpao033_TX"); }
    void playBoom() { playBlast("zhadanTX"); }
    void AnimationCallBack(engine::Armature* armature, engine::MovementEvent event,
                           const std::string& movement);

    // What the controller and the tools see of the view.

    /// The controller hangs its goal banner and panel on it; only the view shows and hides it.
    engine::Node* getHudRoot() const { return hudRoot; }
    /// The HUD steps aside for a screen that covers the whole field, the store, and comes back after it.
    void stepHudAside() { hudRoot->setVisible(false); }
    void bringHudBack() { hudRoot->setVisible(true); }
    /// The pet's shots leave from it.
    const engine::Armature* getPetArmature() const { return petArmature; }
    const engine::Button* getBuyPropToggle() const { return buyPropToggle; }
    /// Open, or swinging open.
    bool isBuyPropPanelOpen() const { return isBuyPropOpen; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    friend struct GameLayerSeam;

    using EffectEnd = void (GameLayer::*)();
    struct Blast;
    /// Effects that are reused in turn.
    using EffectPool = std::vector<engine::Armature*>;

    void initBackground();
    void initHud();
    void initHudLines();
    void initOverlays();
    void initBar();
    void initRoleAndPet();
    void initGolds();
    void initGoldTXs();
    void initZhadanTX();
    void initBuyPropGame();
    void initWorld();

    /// A copy of the HUD's template image; an empty name keeps its picture.
    engine::Sprite* createPicture(std::string_view name);
    engine::Node* createBrickPicture(GridType type, int faceTag);
    /// Adds the sprite of a model object, with its body, and returns `tag`.
    int addObject(engine::Node* sprite, int tag, engine::Vec2 point, int z, BODY_TYPE body);
    void removeWithCompanion(int tag);
    int addBulletSprite(engine::Sprite* bullet, engine::Vec2 point);
    engine::Body* bodyOf(int tag) const;
    engine::Vec2 headingOf(int tag) const;
    void raiseStarBar(float step, float popScale);
    void setBossPaused(bool paused);
    /// Keeps the safety line and the gravity mark in step with their flags.
    void onDraw();

    engine::Node* barMiddle() const;
    void placeBarCaps();
    void standRoleAndPet(float x);
    void setPetWalking(bool walking);
    void turnPetLikeRole();
    /// Plays an animation on the paddle.
    engine::Armature* addBarAnimation(std::string_view name);

    void startEffect(std::string_view timer, float seconds, EffectEnd end);
    bool startPairedEffect(std::string_view timer, float seconds, EffectEnd end, bool& flag, bool opposite);
    bool endPairedEffect(std::string_view timer, bool& flag, bool& opposite);

    void fillPool(EffectPool& pool, int count, std::string_view animation, float scale);
    void playFromPool(const EffectPool& pool, std::size_t& index, engine::Vec2 point, float seconds);
    void addBriefly(engine::Node* effect, engine::Vec2 point, int z, float seconds);

    /// Not during the opening banner, a pause, a blast or the end of the level.
    bool isPlayerInControl() const;
    /// Has the button show a power-up's animation in place of a picture.
    static void showPropIcon(engine::Button* button, int icon);
    /// Launches a waiting ball first.
    void startPetShooting();
    void swingBuyPropPanel(bool open);

    /// Adds an animation that reports to `AnimationCallBack`.
    engine::Armature* addReporting(std::string_view name, int movement, engine::Vec2 point, int z);
    void afterWhileLevelLives(std::string_view timer, float seconds, std::function<void()> step);
    void stopPlay();
    void VictoryXingXing();
    void VictoryAnimation();
    void VictoryTimeLoading();
    void VictoryLifeLabel();
    void VictoryScoreLabel();
    void VictoryGoldLabel();
    void VictoryShengliTX();
    void DefeatAnimation();
    void gameOverRoleAnimation() { turnPetLikeRole(); }
    void playBlast(std::string_view animation);
    void beginBlast(const Blast& blast);
    void endBlast(const Blast& blast);

    // Only the view writes the fields below and changes the nodes that they hold, but for the goal
    // banner and panel that the controller hangs on `hudRoot`.

    /// That of the scene which the layer is in; null before it enters and after it has left.
    engine::PhysicsWorld* physicsWorld = nullptr;
    engine::Body* wallBody = nullptr;
    /// The controller's level, which it gives once as it lays the level out. The boss figures go by it.
    int level = 0;

    // Nodes that live as long as the layer.
    engine::Panel* hudRoot = nullptr;
    engine::LoadingBar* starBar = nullptr;
    engine::LoadingBar* timeBar = nullptr;
    engine::Button* pauseBtn = nullptr;
    engine::Button* buyPropPanel = nullptr;
    /// Opens and closes `buyPropPanel`.
    engine::Button* buyPropToggle = nullptr;
    engine::Sprite* starImage1 = nullptr;
    engine::Sprite* starImage2 = nullptr;
    engine::Sprite* starImage3 = nullptr;
    engine::Sprite* bottomLineImage = nullptr;
    engine::Sprite* zhongliImage = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    engine::ColorLayer* slowMotionLayer = nullptr;
    engine::Armature* coinSparkle = nullptr;
    engine::Armature* roleArmature = nullptr;
    engine::Armature* petArmature = nullptr;
    engine::Node* barNode = nullptr;
    /// Invisible; it carries the paddle's body.
    engine::Sprite* barBodySprite = nullptr;
    // On the paddle while their power-up runs, else null.
    engine::Armature* stopBallArmature = nullptr;
    engine::Armature* ciTieArmature = nullptr;

    // The power-ups that the view shows and times, each up from its start until its end. How long one runs
    // is the view's to say. The model's flags (`longBarOn` and the rest) only look the same: they switch
    // its rules, and the controller clears them as the view ends each power-up.
    /// Also up, with no timer, for the long paddle that was paid for.
    bool isBarLonger = false;
    bool isBarShorter = false;
    /// Shows the safety line.
    bool isBottomLine = false;
    bool isFireBall = false;
    bool isBallSlower = false;
    bool isBallFaster = false;
    /// Both show the gravity mark. Nothing in the game starts a change of gravity.
    bool isZhongliFlipped = false;
    bool isZhongliUpright = false;
    bool isStopBall = false;
    /// The model has no half of this one: the view fires each shot through the controller.
    bool isChongwuSheji = false;
    bool isCiTie = false;

    bool isBarEffectShown = false;
    bool isBuyPropOpen = false;
    /// What a cake shows of its toppings. Its hit points are the model's.
    int bossSegmentsShown = -1;
    float starTargetPercent = 0;
    float petStep = 1;
    float petTargetX = 0;
    /// The figures that the victory's count-up shows, on their way to the controller's score and gold.
    float shownScore = 0;
    float shownGold = 0;

    // The number of each kind made so far, which makes the next tag. A ball, grid ball, monster or moving
    // brick is found in the model's vectors at its tag less its kind's base, so the model restarts the
    // counters of balls and grid balls as it empties their vectors.
    int ballTagCount = 0;
    int propTagCount = 0;
    int coinTagCount = 0;
    int gridBallTagCount = 0;
    int monsterTagCount = 0;
    int moveGridTagCount = 0;

    engine::Weak<FieldController> controller_;
    /// Only while `controller_` is there.
    GameData* model_ = nullptr;
    engine::Weak<engine::Armature> blastArmature_;
    /// Runs `onDraw` every frame. It is a child, so it goes on while the layer's own timers are held.
    engine::Node* drawCommand = nullptr;
    engine::Ptr<engine::Armature> levelClearBurst;
    std::vector<engine::Ptr<engine::Armature>> coinPool;
    EffectPool coinGlowPool;
    EffectPool bombEffectPool;
    std::size_t coinGlowIndex = 0;
    std::size_t bombEffectIndex = 0;

    // The victory's count-up. The clock and the lives count down from the controller's, which stay.
    int victoryTimeLeft = 0;
    int livesToCount = 0;
    float timeStep = 0;
    float starStep = 0;
    float scoreStep = 0;
    float goldStep = 0;
};
