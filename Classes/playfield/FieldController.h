#pragma once

#include "core/ScreenTypes.h"
#include "engine/base/Object.h"

class Ball;
class Grid;
class GridBall;

/// All that the play field tells the controller of its level, and all that it asks of it: the model, its
/// objects, the view and the touch layer reach up through this alone, and the controller reaches down to
/// them through their own operations. The level's controller implements it.
///
/// It is counted, as the controller is, so that a layer that outlives its controller can watch it through
/// a `Weak` and call nothing once it is gone.
class FieldController : public engine::Object {
public:
    // Scored, caught, hit and broken.

    virtual void addplayerScores(int points) = 0;
    /// A coin has reached the HUD.
    virtual void addplayerGold(int gold) = 0;
    /// For a brick that is hit or dies. The controller may let no coin fall.
    virtual void addGold(const Grid* brick) = 0;
    /// For `kPropNone` the controller chooses, and may drop a coin instead.
    virtual void addProp(const Grid* brick, int id) = 0;
    /// A brick that dies releases a grid ball at its centre.
    virtual const GridBall* addGridBall(const Grid* brick) = 0;
    /// True once in a level, for the first brick that dies: it drops the prop that the level shows off.
    virtual bool takeFirstDrop() = 0;
    /// A bomb brick destroys the cells around it.
    virtual void zhadanGrid(const Grid* bomb) = 0;
    /// A monster has been hit often enough to react.
    virtual void rotationSheJi(const GridBall* monster) = 0;

    // A power-up caught: the model hands each one to the controller, which starts the view's half.

    /// Ends those that cannot run beside prop `id`.
    virtual void propStopAllTimeProps(int id) = 0;
    virtual void propMakeBarLonger(bool longer) = 0;
    virtual void propIncreaseBallNum() = 0;
    virtual void propAddBottomLine() = 0;
    virtual void propFireBall(float seconds) = 0;
    virtual void propStopFireBall() = 0;
    virtual void propChangeBallSpeed(bool faster) = 0;
    virtual void propStopBallOnBar() = 0;
    virtual void propChongwuSheji() = 0;
    virtual void propCiTie() = 0;
    /// The fire ball that was taken into the level, for the first launch; true once.
    virtual bool takePendingFireBall() = 0;
    /// A long paddle that was paid for: it lasts the level, and every new ball finds it long.
    virtual void keepBarLong() = 0;
    virtual bool isBarLongForTheLevel() const = 0;

    // A power-up ended: the view's timers run out, or the view ends them.

    virtual void propMakeBarLongerFinished() = 0;
    virtual void propAddBottomLineFinished() = 0;
    virtual void propFireBallFinished() = 0;
    virtual void propChangeBallSpeedFinished() = 0;
    virtual void propStopBallOnBarFinished() = 0;
    virtual void propStopChongwuSheji() = 0;
    /// One shot of the pet.
    virtual const Ball* ManagePetBullets() = 0;
    virtual void propCiTieFinished() = 0;
    virtual void propChangeZhongliFinished() = 0;
    virtual void propBarReverseControlFinished() = 0;

    // The finale and the blast that clears the board.

    /// The view's victory has played out.
    virtual void gameVictory(float) = 0;
    /// The view's defeat has played out.
    virtual void gameDefeat(float) = 0;
    /// Shows a step of the victory's count-up; the score itself stays.
    virtual void addplayerScoresVictory(int shown) = 0;
    virtual void blastBegins() = 0;
    virtual void blastSettles() = 0;
    virtual void GoJiGuang() = 0;
    virtual void JiGuangGetJinBi() = 0;
    virtual void stopAllBalls() = 0;
    virtual void clearGridBalls() = 0;
    virtual void clearProps() = 0;
    virtual void initWormHole() = 0;
    virtual void clearWormHole() = 0;
    virtual void refreshTargetLayout() = 0;

    // The player's input, the pause and the store.

    virtual void shoot() = 0;
    virtual void setTimeScale(float scale) = 0;
    virtual bool armSlowMotion() = 0;
    virtual void pauseGame() = 0;
    virtual void resumGame() = 0;
    virtual void changeToPauseLayer() = 0;
    virtual void changeToGameLayer() = 0;
    virtual void callStoreLayer(STORELAYER_TYPE page) = 0;
    virtual void setTouchLayerEnable(bool enabled) = 0;
    /// The currency bar over the field, which the panel that sells power-ups shows while it is open.
    virtual void showTopLayout(bool visible) = 0;

    // What the field reads of the level.

    virtual int getCurrentLevel() const = 0;
    virtual float getTimeScale() const = 0;
    virtual bool isAtNormalSpeed() const = 0;
    virtual bool isGamePaused() const = 0;
    virtual bool hasEnded() const = 0;
    virtual bool isBlastRunning() const = 0;
    /// The paddle follows the player's finger.
    virtual bool isPaddleEnabled() const = 0;
    virtual int getScore() const = 0;
    virtual int getLevelGold() const = 0;
    virtual int getLives() const = 0;
    virtual int getRemainingTime() const = 0;
};
