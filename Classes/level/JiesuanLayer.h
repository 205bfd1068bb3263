#pragma once

#include <array>

#include "engine/Engine.h"

/// The results screen. It only shows: the level's controller saves the records and pays the rewards.
class JiesuanLayer : public engine::Layer {
public:
    static constexpr int kLevelTag = 62;
    static constexpr int kScoreTag = 63;
    static constexpr int kGoldTag = 65;
    static constexpr int kReplayButtonTag = 66;
    static constexpr int kContinueButtonTag = 70;
    static constexpr int kRetryButtonTag = 4627;
    static constexpr int kCloseButtonTag = 16555;
    static constexpr int kScoreBonusTag = 16547;
    static constexpr int kGoldBonusTag = 16545;

    /// Loads the animations that only this screen plays.
    static void loadAnimations();
    static JiesuanLayer* create() { return engine::create<JiesuanLayer>(); }
    bool init();

    void victoryResult(int stars, int score, int golds);
    /// A lost level shows neither its stars nor its score.
    void defealtResult(int stars, int score, int golds);
    /// Stamps the bonuses onto the screen, in percent.
    void addAddition(float scoreFactor, float goldFactor);

private:
    void initStarEffects();
    void showOutcome(bool won);
    void addRole(int movement, engine::Vec2 point, int z);
    void initStars(int stars);
    void OneStars() { awardStars(1); }
    void TwoStars() { awardStars(2); }
    void ThreeStars() { awardStars(3); }
    void awardStars(int stars);
    void awardStar(int index);
    void addXingXEffect(engine::Vec2 position);
    static void removeEffect(engine::Node* effect) { effect->removeFromParent(); }
    void initScores(int score);
    void initGolds(int golds);
    void initLevels(int level);
    void jinbiTX() { goldEffect->play(0); }

    void replayBtnCallBack();
    static void replay();
    void continueBtnCallBack();
    void lockButtons();

    engine::Node* layout = nullptr;
    std::array<engine::Armature*, 3> starEffects{};
    engine::Armature* goldEffect = nullptr;
    std::array<engine::Node*, 3> starImages{};
};
