#pragma once

#include "engine/scene/Node.h"
#include "playfield/FieldGeometry.h"

class Ball;
class FieldController;
class GameData;

/// One cell's brick: what a hit does to it, what it scores and what it drops. It dies once; the
/// controller then removes its sprite and empties the record with `resetGrid`.
class Grid : public engine::Object {
public:
    /// The model that holds it, and the controller that the model reports to.
    Grid(FieldController& controller, GameData& model) : controller_(controller), model_(model) {}

    void setCurHP(int hitPoints) { curHP = maxHP = static_cast<float>(hitPoints); }
    /// A gray type also brings its hit points.
    void setGridType(GridType type);
    GridType getGridType() const { return gridType; }
    bool gridIsValid() const { return gridType < kGridEmpty; }
    engine::Rect getBoundingBox() const { return engine::Rect::around(center, {gridWidth, gridHeight}); }
    /// What it scores when it is destroyed at once.
    int remainingScore() const { return static_cast<int>(static_cast<float>(gridScore) * curHP); }

    /// `passThrough` is a fire ball, which destroys the brick at once.
    void gridIsHited(Ball* hitter, bool passThrough);
    void normalgridIsHited(Ball* hitter, bool passThrough);
    void graygridIsHited(bool passThrough);
    /// The rules for a brick that drops a prop, or a coin, at every hit. No type uses them.
    void wucaigridIsHited(Ball* hitter, bool passThrough);
    void jingridIsHited(Ball* hitter, bool passThrough);

    /// Pays out a brick that is left standing when the board is cleared.
    void setVictory();
    /// Decides what the dying brick drops.
    void gridIsDead();
    void setGridDead(DEAD_TYPE cause);
    void gridAnimation();
    void resetGrid();

    // What the controller, the view and the tools read. Only the brick itself, its model and, in the
    // tests, `GameDataSeam` write these.

    engine::Node* getNode() const { return node.get(); }
    int getPropId() const { return propId; }
    float getCurHP() const { return curHP; }
    float getMaxHP() const { return maxHP; }
    int getTag() const { return tag; }
    int getGridIndex() const { return gridIndex; }
    int getCellsWide() const { return cellsWide; }
    int getCellsHigh() const { return cellsHigh; }
    bool isMover() const { return isMoveGrid; }
    bool isGrayBrick() const { return isGray; }
    bool isCake() const { return isBossGrid; }
    bool isInPlay() const { return isLive; }
    bool hasDied() const { return isDead; }
    engine::Vec2 getCenter() const { return center; }
    engine::Vec2 getOrigin() const { return origin; }
    engine::Vec2 getBoomOrigin() const { return boomOrigin; }
    DEAD_TYPE getDeadType() const { return deadType; }
    float getGridHeight() const { return gridHeight; }
    float getGridWidth() const { return gridWidth; }
    int getGridScore() const { return gridScore; }

    // What the model does to a brick as it builds the level and clears it.

    void setNode(engine::Node* sprite) { node = sprite; }
    void setPropId(int id) { propId = id; }
    void setGridIndex(int cell) { gridIndex = cell; }
    /// Puts it at `lowerLeft`, `size` large.
    void place(engine::Vec2 lowerLeft, engine::Size size);
    /// It takes `tag` and `width` x `height` cells, and is in play.
    void bringToLife(int spriteTag, int width, int height);
    void makeCake(bool cake) { isBossGrid = cake; }
    void makeMover() { isMoveGrid = true; }
    /// The bomb whose blast destroyed it.
    void blownUpFrom(engine::Vec2 bombCenter) { boomOrigin = bombCenter; }

protected:
    friend struct GameDataSeam;

    engine::Ptr<engine::Node> node;
    /// The prop that the stage hid in this brick.
    int propId = kPropNone;
    float curHP = 1;
    float maxHP = 1;
    int tag = -1;
    int gridIndex = -1;
    int cellsWide = 1;
    int cellsHigh = 1;
    bool isMoveGrid = false;
    bool isGray = false;
    bool isBossGrid = false;
    bool isLive = false;
    bool isDead = true;
    engine::Vec2 center;
    /// The lower-left corner.
    engine::Vec2 origin;
    /// The centre of the bomb that destroyed it.
    engine::Vec2 boomOrigin;
    DEAD_TYPE deadType = kDeadOrdinary;
    GridType gridType = kGridRed;
    float gridHeight = field::kCell.height;
    float gridWidth = field::kCell.width;
    /// Points for each hit, and for each hit point left when it is destroyed at once.
    int gridScore = 100;

    FieldController& controller_;
    GameData& model_;

private:
    void releaseGridBall(Ball* hitter);
    void hitGenerousBrick(Ball* hitter, bool passThrough, bool dropsProps);
};
