#pragma once

#include <string_view>

#include "core/Screens.h"
#include "playfield/GameLayer.h"

/// What the tests look at inside the level view, and the moments of play that they put it in.
struct GameLayerSeam {
    // The HUD.

    static const engine::LoadingBar* starBar(const GameLayer& view) { return view.starBar; }
    static const engine::Sprite* starImage1(const GameLayer& view) { return view.starImage1; }
    static const engine::Sprite* starImage2(const GameLayer& view) { return view.starImage2; }
    static const engine::Sprite* starImage3(const GameLayer& view) { return view.starImage3; }
    static float starTargetPercent(const GameLayer& view) { return view.starTargetPercent; }
    static const engine::LoadingBar* timeBar(const GameLayer& view) { return view.timeBar; }
    static const engine::Button* pauseBtn(const GameLayer& view) { return view.pauseBtn; }
    static const engine::Button* buyPropPanel(const GameLayer& view) { return view.buyPropPanel; }
    static const engine::Button* offerButton(const GameLayer& view, int tag) {
        return view.buyPropPanel->child<engine::Button>(tag);
    }
    static const engine::ColorLayer* dimLayer(const GameLayer& view) { return view.dimLayer; }
    static const engine::ColorLayer* slowMotionLayer(const GameLayer& view) { return view.slowMotionLayer; }
    static float shownScore(const GameLayer& view) { return view.shownScore; }

    // The field.

    static const engine::Node* barNode(const GameLayer& view) { return view.barNode; }
    static const engine::Sprite* barBodySprite(const GameLayer& view) { return view.barBodySprite; }
    static const engine::Armature* roleArmature(const GameLayer& view) { return view.roleArmature; }
    static float petStep(const GameLayer& view) { return view.petStep; }
    static float petTargetX(const GameLayer& view) { return view.petTargetX; }
    static const engine::Sprite* bottomLineImage(const GameLayer& view) { return view.bottomLineImage; }
    static const engine::Sprite* zhongliImage(const GameLayer& view) { return view.zhongliImage; }
    static bool isChongwuSheji(const GameLayer& view) { return view.isChongwuSheji; }

    // Moments of play.

    /// The pet sets off from a standstill for `x`.
    static void sendPetTo(GameLayer& view, float x) {
        view.petStep = 1;
        view.petTargetX = x;
    }
    /// A boss figure with `tag` stands in the HUD, as a boss's attack would put it there.
    static engine::Armature* showBossFigure(GameLayer& view, std::string_view animation, int tag) {
        engine::Armature* figure = addArmature(view.hudRoot, animation, {});
        figure->setTag(tag);
        return figure;
    }
};
