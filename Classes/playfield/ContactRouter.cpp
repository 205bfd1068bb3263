/*
 * Decides for a pair of touching bodies which model rule runs and whether the two bounce. `route`
 * first turns both bodies into a kind and an index, gives up if either has no object in the model,
 * and then puts the pair in a fixed order so that one routine per leading kind is enough. Most
 * rules change the model as they run, so the answer is more than a query: asking twice would apply
 * the hit twice.
 */
#include "playfield/ContactRouter.h"

#include <algorithm>

#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;
using namespace category;

namespace {

/// Of two bodies, the rules of the kind that comes first here apply.
constexpr int kPrecedence[] = {kBall, kBullet, kGridBall, kMonster, kBrick, kMoveGrid};

auto rankOf(int kind) {
    // Walls and the paddle are not in the list, so they get the end position and rank last. A
    // paddle reported before a ball is therefore swapped behind it.
    return std::ranges::find(kPrecedence, kind);
}

bool collides(GameData::Contact answer) {
    return answer == GameData::kCollide;
}

/// Here the paddle only aims a ball. Were it solid too, it could press the ball into the wall.
bool isBesideWall(const Ball& ball) {
    constexpr float kRoom = 40;
    return ball.getPosition().x < field::left() + kRoom || ball.getPosition().x > field::right() - kRoom;
}

/// Between the end of the paddle and a wall, where it has to let the paddle through.
bool isCornered(const GridBall& ball, const GameData& model) {
    return isBesideWall(ball) && std::abs(ball.getPosition().y - model.getBarY()) < ball.getBallRadius();
}

}  // namespace

ContactRouter::Party ContactRouter::identify(const Body& body) {
    const int kind = body.traits.category;
    const auto among = [&](const auto& objects, int base) {
        const int index = body.node()->tag() - base;
        // A ball's tag 20003 gives index 3, which exists if the vector holds at least four balls.
        // A retired ball has tag -1, so its index is negative and the contact is ignored.
        return Party{kind, index, index >= 0 && index < std::ssize(objects)};
    };
    switch (kind) {
        case kBrick: return among(model_.getGrids(), tagBase::kBrick);
        case kMoveGrid: return among(model_.getMoveGrids(), tagBase::kMoveGrid);
        case kGridBall: return among(model_.getGridBalls(), tagBase::kGridBall);
        case kMonster: return among(model_.getMonsters(), tagBase::kMonster);
        case kBall:
        case kBullet: {
            const Party party = among(model_.getBalls(), tagBase::kBall);
            // The rules aim from where the ball touches, not from where the last frame saw it.
            if (party.exists) model_.touchesAt(party.index, body.node()->position());
            return party;
        }
        default: return {kind};
    }
}

bool ContactRouter::route(const Body& first, const Body& second) {
    Party lead = identify(first);
    Party other = identify(second);
    if (!lead.exists || !other.exists) return false;
    if (rankOf(other.category) < rankOf(lead.category)) std::swap(lead, other);

    switch (lead.category) {
        case kBall: return routeBall(lead.index, other);
        case kBullet: return routeBullet(lead.index, other);
        case kGridBall: return routeGridBall(lead.index, other);
        case kMonster: return routeMonster(lead.index, other);
        case kBrick:
            return other.category == kMoveGrid && collides(model_.GridAndMoveGrid(lead.index, other.index));
        case kMoveGrid:
            return other.category == kMoveGrid &&
                   collides(model_.MoveGridAndMoveGrid(lead.index, other.index));
        default: return false;
    }
}

bool ContactRouter::routeBall(int ball, Party other) {
    // A wall also launches a ball that rests on the paddle.
    if (other.category == kOuterWall || other.category == kInnerWall) {
        model_.BallAndWorld(ball);
        view_.addMarginEffect(model_.getBalls()[ball]->getPosition());
        return true;
    }
    // This has to follow the wall case, which resting balls must still reach; everything else
    // passes through them.
    if (model_.isStopedBall(ball)) return false;
    switch (other.category) {
        case kBrick: return collides(model_.BallAndGrid(ball, other.index));
        // The model's rule stands first so that the ball is aimed even beside a wall, where the
        // answer then turns to false.
        case kBar: return collides(model_.BallAndBar(ball)) && !isBesideWall(*model_.getBalls()[ball]);
        case kMonster: return collides(model_.BallAndMonster(ball, other.index));
        case kMoveGrid: return collides(model_.BallAndMoveGrid(ball, other.index));
        case kGridBall: return collides(model_.BallAndGridBall(ball, other.index));
        default: return false;
    }
}

bool ContactRouter::routeBullet(int bullet, Party other) {
    switch (other.category) {
        case kGridBall: return collides(model_.BallAndGridBall(bullet, other.index));
        case kMoveGrid: return collides(model_.BallAndMoveGrid(bullet, other.index));
        // For bricks, monsters and the outer wall the rule runs for its effect alone; the bullet
        // itself is never bounced by them.
        case kBrick: model_.BulletAndGrid(bullet, other.index); break;
        case kMonster: model_.BallAndMonster(bullet, other.index); break;
        case kOuterWall: model_.BallAndWorld(bullet); break;
        default: break;
    }
    return false;
}

bool ContactRouter::routeGridBall(int gridBall, Party other) {
    // Balls and bullets outrank a grid ball, so they have been routed before this point. What
    // remains is the paddle, bricks, which it passes through, and things it simply bounces off.
    if (other.category == kBar)
        return collides(model_.GridBallAndBar(gridBall)) &&
               !isCornered(*model_.getGridBalls()[gridBall], model_);
    return other.category != kBrick;
}

bool ContactRouter::routeMonster(int monster, Party other) {
    if (other.category == kBrick) return collides(model_.MonsterAndGrid(monster, other.index));
    if (other.category == kMonster) return collides(model_.MonsterAndMonster(monster, other.index));
    // Walls and moving bricks always stop a monster; the paddle does unless the monster is
    // cornered.
    return other.category != kBar || !isCornered(*model_.getMonsters()[monster], model_);
}
