#pragma once

#include <array>
#include <memory>
#include <ranges>
#include <vector>

#include "playfield/ControlBar.h"
#include "playfield/GameProp.h"
#include "playfield/GridBall.h"
#include "playfield/MoveGrid.h"

class FieldController;
class GameLayer;

/// The objects of one kind that the model holds, as others see them: each one is read, and changed only
/// through the model's operations.
template <class T>
auto readOnly(const std::vector<std::unique_ptr<T>>& objects) {
    return std::views::transform(objects,
                                 [](const std::unique_ptr<T>& object) -> const T* { return object.get(); });
}
template <class T>
using ReadOnly = decltype(readOnly(std::declval<const std::vector<std::unique_ptr<T>>&>()));

/// The model of one level, owned by its controller: the cells, every ball, brick, monster, moving brick,
/// falling prop and coin, the paddle, and the power-ups' times and flags. It has no timers: the
/// controller drives it every frame, the view's router reports contacts to it, and the view's timers end
/// the power-ups, through the controller.
///
/// It makes no sprite and holds no node, but where its rules move or mark something it tells the view
/// at once: it restarts the view's tag counter for balls or grid balls whenever it empties them, moves the
/// sprites of the balls that rest on the paddle as the paddle moves, stops and places the sprite of a ball
/// that the sticky paddle catches, and asks for the sparks of a hit and the paddle's dip. It hands each
/// power-up to the controller, which starts the view's half. It and its objects report up through
/// `FieldController` alone; the figures of a won level are reckoned from those that the controller hands
/// down.
///
/// Balls, bricks and monsters are found by their node tag, so they are never erased one by one: a dead
/// one is reset in place, and a vector is emptied only together with the view's tag counter. Props and
/// coins are not found that way, and are freed as soon as they are spent.
class GameData {
public:
    /// A contact handler's answer.
    enum Contact { kPassThrough = -1, kCollide = 0 };

    /// The model reports to `controller`, and tells the view that `setView` hands it.
    explicit GameData(FieldController& controller);
    /// Once, when the level is built, before anything is placed in it.
    void setView(GameLayer& view) { view_ = &view; }
    /// For the rules of the objects that it holds.
    GameLayer& view() const { return *view_; }

    /// Empties the cells, deletes the balls and centres the paddle.
    void reset();
    void setBeginYNormal() { gridBeginY = field::gridBottom(); }

    // Cells. None of these checks ranges.

    static GridPos getGridPosByIndex(int cell) { return {cell % field::kColumns, cell / field::kColumns}; }
    static int getGridIndex(int column, int row) { return column + field::kColumns * row; }
    static int getGridIndex(const GridPos& pos) { return getGridIndex(pos.column, pos.row); }
    /// The lower-left corner of a cell.
    engine::Vec2 getGridShowPosition(int column, int row) const;
    engine::Vec2 getGridShowPosition(const GridPos& pos) const;
    engine::Vec2 getGridShowPosition(int cell) const { return getGridShowPosition(getGridPosByIndex(cell)); }
    /// (-1, -1) to the left of or below the grid.
    GridPos getWithinGridPos(engine::Vec2 point) const;
    int getWithinGridIndex(engine::Vec2 point) const { return getGridIndex(getWithinGridPos(point)); }
    /// Returns the cell's index.
    int setGridType(int column, int row, GridType type);
    void setGridDead(int cell) { gridType[cell] = kGridEmpty; }

    // Making objects. The caller has made the sprite, and stores its node in the object afterwards.

    /// Builds the record of a cell from `gridType`; call it for every cell in order.
    const Grid* initSingleGrid(int cell, int tag, int width, int height);
    /// Puts a block of `width` x `height` hit points into an empty cell.
    const Grid* addBossGrid(int cell, int tag, int width, int height);
    const MoveGrid* addMoveGrid(engine::Vec2 lowerLeft, int tag, int width, int height);
    /// Replaces all balls with one that waits on the centred paddle.
    const Ball* resetBall();
    const Ball* addDefaultBall();
    /// A radius of 0 is the default one, here and below.
    const GridBall* addGridBall(const Grid* brick, int tag, GridType brickType, int radius = 0);
    const GridBall* addMonsterBall(engine::Vec2 point, int tag, BallType kind, int radius = 0);
    const GameProp* createProp(int tag, engine::Vec2 point, int id, engine::Size size = {});
    const CGameGold* createGold(int tag, engine::Vec2 point, GoldType value);

    /// Of `type`, at `point`.
    const Ball* addBallAt(engine::Vec2 point, BallType type);

    // What the controller has the objects do, beside the rules below. Each takes what a getter handed out.

    /// The ball takes the sprite with `tag` as its own.
    void bindSprite(const Ball& ball, int tag, engine::Node* sprite);
    void fireBullet(const Ball& bullet, float power, engine::Vec2 direction);
    void shootBall(const Ball& ball, int hitCode, engine::Vec2 direction);
    /// The ball takes its place and heading from its body, which the physics has moved.
    void readBody(const Ball& ball);
    void countIdle(const Ball& ball, float dt);
    void turnBall(const Ball& ball, engine::Vec2 direction);
    /// Its step of the frame.
    void updateBall(const Ball& ball);
    void passWormHole(const Ball& ball, engine::Vec2 exit);
    void leaveWormHole(const Ball& ball);
    /// Frees its slot, which stays in its vector.
    void retireBall(const Ball& ball);
    /// Its sprite is gone, and it no longer counts as on the field.
    void takeOffField(const Ball& ball);
    /// A speed effect begins: the ball remembers the speed that it will return to.
    void scaleBallSpeed(const Ball& ball, float factor);
    void restoreBallSpeed(const Ball& ball);
    /// A monster's reaction has run its course.
    void calmDown(const GridBall& monster);
    /// A brick has just released `ball`: it flies off away from what broke the brick.
    void aimGridBall(const GridBall& ball, Ball& hitter);

    void setSprite(const Grid& brick, engine::Node* sprite);
    void setPresetProp(int cell, int id);
    /// A brick left standing when the board is cleared.
    void payOut(const Grid& brick);
    /// Empties its record and its cell, once its sprite is gone.
    void retireGrid(const Grid& brick);
    /// A bomb's blast destroys the brick in `cell`.
    void blowUp(int cell, engine::Vec2 bombCenter);
    void aimMover(const MoveGrid& brick, bool horizontal);
    void turnMover(const MoveGrid& brick, int hitId);
    /// It turns from a moving brick that it runs into.
    void turnMoverFrom(const MoveGrid& brick, const MoveGrid& other);
    void moveMover(const MoveGrid& brick, float dt);

    /// One frame of falling.
    void dropProp(const GameProp& prop);
    /// Marks it caught by the paddle, which scores, or missed.
    void catchProp(const GameProp& prop);
    void retireProp(const GameProp& prop);
    void pullCoin(const CGameGold& coin, engine::Vec2 target, float step);
    void letMagnetHold(const CGameGold& coin, bool pulled);

    // Deleting them. Their sprites are the caller's business.

    /// Both also restart the view's tag counter.
    void clearBalls();
    void clearGridBalls();
    /// Deletes the records and empties the cells.
    void clearGrids();
    void clearProps() { props.clear(); }
    void clearGolds() { golds.clear(); }
    /// Frees the props that have been caught or missed, whose tag is -1 by then.
    void removeSpentProps();
    /// The same for coins, which also go once they fly to the HUD.
    void removeSpentGolds();

    // Play.

    /// Resting balls move along; the paddle's sprite is the caller's business.
    void controlBarMoveBy(engine::Vec2 offset);
    /// Launches the resting balls.
    void shoot();
    /// Every frame: bounces a flying ball off the safety line, or marks it lost.
    void checkCollision(const Ball* ball);
    void newCheckMethod(Ball* ball);
    void checkBound(Ball* ball, bool xAxis, HitCode line);
    /// Turns a moving brick at the edges of the field.
    void checkMoveGridBound(const MoveGrid* brick);

    // Power-ups.

    /// Applies a caught prop.
    void addProps(int id);
    void MakeBarLonger(bool longer);
    void addBall();
    void addBottomLine();
    void setFireBall(float seconds);
    void stopBallOnBar();
    void chongwusheji();
    void changeBallSpeed(bool faster);
    void AddCiTie();
    void resetProp();

    // The model's half of each timed power-up, which the controller calls as the view starts and ends it.

    /// Changes the paddle's length to `scale`, unless a change of length is already running.
    void startBarChange(bool longer, float scale);
    void endBarChange();
    void endBottomLine() { bottomLineOn = false; }
    void endFireBall() { fireBallOn = false; }
    /// False when a change of speed is already running; the balls' speed is the caller's business.
    bool startSpeedChange(bool faster);
    void endSpeedChange() { slowBallOn = fastBallOn = false; }
    void endStickyBar() { stickyBarOn = false; }
    void startMagnet() { magnetOn = true; }
    /// The coins that it was pulling fall from where they are.
    void endMagnet();

    // The figures of a won level.

    static int getStars(int score, const std::array<int, 3>& thresholds);
    /// With the bonus for spare lives and time.
    static int getScores(int score, int lives, int timeRating);
    /// All the level's gold, with the bonus for the stars; defeats may have paid part of it.
    static int getGolds(int levelGold, int stars);

    // Contact handlers. The arguments are indices into the vectors below.

    Contact BallAndGrid(int ball, int cell);
    Contact BulletAndGrid(int ball, int cell);
    Contact BallAndWorld(int ball);
    Contact BallAndBar(int ball);
    Contact BallAndMonster(int ball, int monster);
    Contact BallAndMoveGrid(int ball, int moveGrid);
    Contact BallAndGridBall(int ball, int gridBall);
    Contact GridBallAndBar(int gridBall);
    Contact GridAndMoveGrid(int cell, int moveGrid);
    Contact MoveGridAndMoveGrid(int first, int second);
    Contact MonsterAndGrid(int monster, int cell);
    Contact MonsterAndMonster(int first, int second);
    Contact MonsterAndBar(int monster);
    /// Where the ball of that index touches something, which its body has reached since the frame began.
    void touchesAt(int ball, engine::Vec2 point) { balls[ball]->setPosition(point); }
    bool isStopedBall(int ball) const { return balls[ball]->isResting(); }
    /// Sparks, unless the ball hit this same brick last.
    void addGridEffect(const Ball* ball, const Grid* brick);
    void addBulletEffect(const Ball* ball, const Grid* brick);

    /// What a fire ball lasts that was bought rather than caught.
    static constexpr float kBoughtFireBallTime = 10;

    // What the controller, the view, the router and the tools read.

    float getGridBeginX() const { return gridBeginX; }
    float getGridBeginY() const { return gridBeginY; }
    float getBarY() const { return barY; }
    float getBallRestY() const { return ballRestY; }

    float getLongBarTime() const { return longBarTime; }
    float getShortBarTime() const { return shortBarTime; }
    float getBottomLineTime() const { return bottomLineTime; }
    float getSlowBallTime() const { return slowBallTime; }
    float getFastBallTime() const { return fastBallTime; }
    float getStickyBarTime() const { return stickyBarTime; }
    float getPetShotInterval() const { return petShotInterval; }
    float getPetShotTime() const { return petShotTime; }
    float getMagnetTime() const { return magnetTime; }

    bool isLongBarOn() const { return longBarOn; }
    bool isShortBarOn() const { return shortBarOn; }
    bool isBottomLineOn() const { return bottomLineOn; }
    bool isFireBallOn() const { return fireBallOn; }
    bool isSlowBallOn() const { return slowBallOn; }
    bool isStickyBarOn() const { return stickyBarOn; }
    bool isMagnetOn() const { return magnetOn; }
    bool isBallWaiting() const { return ballWaiting; }

    const std::array<GridType, field::kCells>& getGridType() const { return gridType; }
    ReadOnly<GridBall> getMonsters() const { return readOnly(monsters); }
    ReadOnly<GridBall> getGridBalls() const { return readOnly(gridBalls); }
    ReadOnly<Ball> getBalls() const { return readOnly(balls); }
    ReadOnly<Grid> getGrids() const { return readOnly(grids); }
    const std::vector<const Grid*>& getLiveGrids() const { return liveGrids; }
    ReadOnly<MoveGrid> getMoveGrids() const { return readOnly(moveGrids); }
    ReadOnly<GameProp> getProps() const { return readOnly(props); }
    ReadOnly<CGameGold> getCoins() const { return readOnly(golds); }
    const ControlBar& getBar() const { return *bar; }

private:
    friend struct GameDataSeam;

    // Only the model writes the fields below; the others read them through the accessors above and change
    // them through its operations. The objects that it holds, the paddle and what the vectors hold, keep
    // their state to themselves as well. The getters hand them out read-only, so that only the model and
    // the objects' own rules change them: the controller and the router ask the model's operations.

    float gridBeginY = field::gridBottom();
    /// Never changes, nor `barY` and `ballRestY`: the model's copies of the field's geometry.
    const float gridBeginX = field::left();
    const float barY = field::barLine();
    const float ballRestY;
    /// Where the grid's origin is headed; every level keeps it where it starts.
    float gridTargetY = gridBeginY;

    // Seconds that each power-up lasts, taken from the player's upgrades when the level begins. The view's
    // timers count them down.
    float longBarTime;
    float shortBarTime;
    float bottomLineTime;
    float fireBallTime;
    float slowBallTime = 10;
    float fastBallTime = 10;
    float stickyBarTime;
    float petShotInterval = 0.3f;
    float petShotTime;
    float magnetTime;

    // Whether each power-up is in force: these are what the model's rules and the controller's go by. The
    // view keeps flags of its own beside most of them (`isBarLonger`, `isBottomLine`, `isFireBall` and the
    // rest); each start and each end reaches both, through the controller.

    /// The paddle's length is changed, one way at a time. The controller's `hasLongBar` only looks the
    /// same: a boost taken into the level, which keeps the paddle long without a timer.
    bool longBarOn = false;
    bool shortBarOn = false;
    bool bottomLineOn = false;
    /// Bricks other than cakes let balls through. The controller's `isFireBallPending` only looks the
    /// same: a boost taken into the level, which starts a fire ball at the first launch.
    bool fireBallOn = false;
    bool slowBallOn = false;
    bool fastBallOn = false;
    bool stickyBarOn = false;
    bool magnetOn = false;
    // Reverse control and gravity have no flags here: the touch layer's `isReverseControl` and the view's
    // gravity flags are the only ones, and nothing in play starts either effect.
    /// A fresh ball rests on the paddle and nothing has been launched yet. A ball's `isStoped` only looks
    /// the same: the sticky paddle holds balls without this.
    bool ballWaiting = false;

    std::array<GridType, field::kCells> gridType{};
    std::vector<std::unique_ptr<GridBall>> monsters;
    std::vector<std::unique_ptr<GridBall>> gridBalls;
    /// Player balls and bullets.
    std::vector<std::unique_ptr<Ball>> balls;
    /// One record for each cell.
    std::vector<std::unique_ptr<Grid>> grids;
    /// Those of `grids` that were not empty at the start.
    std::vector<const Grid*> liveGrids;
    std::vector<std::unique_ptr<MoveGrid>> moveGrids;
    std::vector<std::unique_ptr<GameProp>> props;
    std::vector<std::unique_ptr<CGameGold>> golds;
    /// The view's paddle follows it: the controller moves the sprite to it after each move.
    std::unique_ptr<ControlBar> bar = std::make_unique<ControlBar>();

    /// The model's own, changeable copy of what it handed out.
    Ball& held(const Ball& ball) const;
    GridBall& held(const GridBall& ball) const;
    Grid& held(const Grid& brick) const;
    MoveGrid& held(const MoveGrid& brick) const;
    GameProp& held(const GameProp& prop) const;

    void centerBar() { bar->setPosition({field::centerX(), barY}); }
    void launch(Ball& ball);
    void catchOnBar(Ball& ball);

    FieldController& controller_;
    GameLayer* view_ = nullptr;
};
