#pragma once

#include "playfield/Grid.h"

/// A brick that slides back and forth and never breaks. Each ball that touches it starts or stops it.
class MoveGrid : public Grid {
public:
    using Grid::Grid;

    void setLandScape();
    void setVertical();
    /// Moves `origin`, and the centre with it.
    void update(float dt);
    /// A little smaller than the brick, so that neighbours which only touch do not turn each other.
    engine::Rect getBoundingBox() const;

    void setAct(int hitId);
    // Turning at the same thing twice in a row counts once. A `direction` of 0 means the opposite one.
    void setReverse(int hitId);
    void setReverseX(int hitId, int direction) { turn(moveDelta.x, hitId, direction); }
    void setReverseY(int hitId, int direction) { turn(moveDelta.y, hitId, direction); }

    bool isMoving() const { return isAct; }
    bool movesAcross() const { return isLandScape; }
    int getReverseId() const { return reverseId; }
    float getMoveSpeed() const { return moveSpeed; }
    engine::Vec2 getMoveDelta() const { return moveDelta; }

protected:
    friend struct GameDataSeam;

    bool isAct = false;
    bool isLandScape = false;
    int reverseId = kHitNothing;
    float moveSpeed = 50;
    engine::Vec2 moveDelta;

private:
    void turn(float& component, int hitId, int direction);
};
