// The hub's switches between the menu scene and the level scene.

#include <initializer_list>

#include "core/Screens.h"
#include "core/TopLayout.h"
#include "engine/gfx/Pictures.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/NewbieGuide.h"
#include "level/PauseLayer.h"
#include "menu/Covers.h"
#include "menu/MenuScene.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"
#include "shop/StoreLayer.h"

using namespace engine;

namespace {

// Under Animation/, without their ending.
constexpr const char* kMenuAnimations[] = {
    "jiemTX/GK01_TX/GK01_TX",
    "jiemTX/GK2_TX/GK2_TX",
    "jiemTX/GK03_TX/GK03_TX",
    "putongTX/chuansong_TX/chuansong_TX",
    "putongTX/kaishianniu_TX/kaishianniu_TX",
    "putongTX/libao_TX/libao_TX",
    "putongTX/zuanshi_TX01/zuanshi_TX01",
    "putongTX/SC_jinbi_TX/SC_jinbi_TX",
    "putongTX/shangcheng_tili_TX/shangcheng_tili_TX",
    "putongTX/shangcheng_TX/shangcheng_TX",
    "putongTX/zhuanpanui_TX/zhuanpanui_TX",
    "jiemTX/N_TX/N_TX",
    "jiemTX/M_TX/M_TX",
    "jiemTX/Q_TX/Q_TX",
    "jiemTX/P_TX/P_TX",
    "jiemTX/T_TX/T_TX",
    "jiemTX/BOSSguangyunTX/BOSSguangyunTX",
    "jiemTX/UFO-02-TX/UFO-02-TX",
    "jiemTX/yun-TX/yun-TX",
    "jiemTX/xingqiuyun_TX/xingqiuyun_TX",
    "jiemTX/TaiKongRen/TaiKongRen",
    "jiemTX/HeiWuShi/HeiWuShi",
    "jiemTX/daojudonghua/daojudonghua",
    "putongTX/jinbiTX/jinbiTX",
    "putongTX/zuanshiTX/zuanshiTX",
    "putongTX/juese_shengji_TX/juese_shengji_TX",
    "putongTX/shoudianjiTX/shoudianjiTX",
    "role/juesedongzuo/juesedongzuo",
    "putongTX/chuzhan_TX/chuzhan_TX",
    "putongTX/TreasureBox/TreasureBox",
};
// Some names are in both lists on purpose: each switch purges the caches before it loads, so a
// list has to name everything that its scene takes from it.
constexpr const char* kLevelAnimations[] = {
    "jiemTX/guoguanBZTX/guoguanBZTX",
    "jiemTX/jiguangpao033_TX/jiguangpao033_TX",
    "jiemTX/BoomTX/zhadanTX",
    "jiemTX/TaiKongRen/TaiKongRen",
    "jiemTX/HeiWuShi/HeiWuShi",
    "jiemTX/missionfailed/missionfailed",
    "putongTX/zuanshi_TX01/zuanshi_TX01",
    "putongTX/SC_jinbi_TX/SC_jinbi_TX",
    "putongTX/shangcheng_tili_TX/shangcheng_tili_TX",
    "jiemTX/zadanzi_TX/zadanzi_TX",
    "jiemTX/xingxing/xingxing",
    "jiemTX/xingxingdongh/xingxingdongh",
    "putongTX/jinbiTX/jinbiTX",
    "putongTX/zuanshiTX/zuanshiTX",
    "putongTX/jinbiguang/jinbiguang",
    "putongTX/zhuangji/zhuangji",
    "putongTX/jinbiAnimation/jinbiAnimation",
    "putongTX/suilie/NewAnimation",
    "putongTX/daojuTX/daojuTX",
    "putongTX/shoushangTX/shoushangTX",
    "putongTX/shoudianjiTX/shoudianjiTX",
    "putongTX/tishidianji/tishidianji",
    "role/juesedongzuo/juesedongzuo",
    "bossTX/bangbangTX/bangbangTX",
    "bossTX/caomeiTX/caomeiTX",
    "bossTX/naiyouTX/naiyouTX",
    "bossTX/qiaokeliTX/qiaokeliTX",
    "bossTX/yeziTX/yeziTX",
    "bossTX/qiaokeli02TX/qiaokeli02TX",
    "putongTX/xiTX/xiTX",
    "putongTX/citieTX/citieTX",
    "jiemTX/daojudonghua/daojudonghua",
    "putongTX/dianjixiaoguo/dianjixiaoguo",
    "putongTX/ccd/ccd",
    "putongTX/zkdh/zkdh",
};

constexpr float kSceneFadeSeconds = 1;
constexpr float kMenuBuildDelay = 0.5f;
constexpr float kLevelBuildDelay = 0.8f;
constexpr float kBuildStepSeconds = 0.3f;

// Above the bars and screens of the menu scene, and below only its touch sparkles.
constexpr int kGuideZ = 600;
constexpr int kLevelPopupZ = 10;
// Over the revive and pause layers, so that the store and the top bar can be used while one of
// them is showing.
constexpr int kLevelStoreZ = 11;

void loadAnimations(std::span<const char* const> names) {
    // "jiemTX/N_TX/N_TX" becomes "Animation/jiemTX/N_TX/N_TX.ExportJson".
    for (const char* name : names) animations().load(format("Animation/%s.ExportJson", name));
}

/// Only one scene's resources are loaded at a time.
void purgeCaches() {
    // Has to run before the next scene's animations are loaded, or it would throw them out again.
    layouts().purge();
    pictures().purge();
    animations().purge();
    particleRecipes().purge();
}

/// Runs the steps one by one behind the loading cover, and `finish` in the frame of the last. A later
/// switch deletes the controller, which calls off what is left.
template <class Controller>
void buildInSteps(Controller* controller, float firstDelay,
                  std::initializer_list<void (Controller::*)()> steps, std::function<void()> finish) {
    // The check is made when the work is due, not when it is queued. The steps and `finish` hold
    // the controller as a plain pointer, which is valid only behind this check. If the controller
    // has gone, `finish` is skipped too, and with it the caller's callback.
    const auto whileAlive = [alive = Weak<Controller>(controller)](std::function<void()> work) {
        return call([alive, work = std::move(work)] {
            if (alive) work();
        });
    };
    std::vector<ActionPtr> actions;
    for (const auto step : steps) {
        // The pauses let the cover be drawn between steps that each block the frame. Five menu
        // steps are due at 0.5 + 4 * 0.3 = 1.7 seconds, and seven level steps at 0.8 + 6 * 0.3 =
        // 2.6, plus the time that the steps themselves take.
        actions.push_back(delay(actions.empty() ? firstDelay : kBuildStepSeconds));
        actions.push_back(whileAlive([controller, step] { (controller->*step)(); }));
    }
    actions.push_back(whileAlive(std::move(finish)));
    covers::addLoading()->run(sequence(std::move(actions)));
}

// The common end of both ways into the menu. The scene has to be assembled by now.
void runMenuScene(Scene* scene) {
    playMusic(ManageMusic::soundMenuBGM);
    director().replaceScene(scene, kSceneFadeSeconds);
    logInfo("scheduler e: changeToMenuScene");
}

void runLevelScene(GameScene& level) {
    Scene* scene = Scene::createWithPhysics();
    // The level's bodies live in the physics world of this scene, so the game layer is given that
    // world before it is added and before `initMap` runs.
    level.getGameLayer()->useWorldOf(*scene);
    scene->addChild(level.getTouchLayer());
    scene->addChild(level.getGameLayer());
    scene->addChild(level.getFuhuoLayer(), kLevelPopupZ);
    scene->addChild(level.getPauseLayer(), kLevelPopupZ);
    scene->addChild(level.getStoreLayer(), kLevelStoreZ);
    scene->addChild(level.getTopLayout(), kLevelStoreZ);

    // A switch to the menu removes the task layer at its start; a switch to a level keeps it until
    // the build is done.
    hub()->removeTaskLayer();
    director().replaceScene(scene, kSceneFadeSeconds);
    playMusic(ManageMusic::soundGameBGM);
    // Comes last, when the game layer has its world and its place in the scene.
    level.initMap();
    logInfo("scheduler e: changeToGameScene");
}

}  // namespace

void MyGame::dropControllers() {
    // Both go, whichever scene is being left, as a switch can also lead from a menu to a menu.
    // This also calls off a build that is still under way, because its steps watch the controller.
    gameScene.reset();
    menuScene.reset();
    removeNewBieLayer();
    // The new scene starts with the back key on, whatever the old one had set.
    backKeyEnabled = true;
    // A level that is left in slow motion must not slow the build.
    director().setTimeScale(1);
}

MenuScene* MyGame::replaceWithMenu() {
    purgeCaches();
    loadMenuSceneSrc();
    removeTaskLayer();
    // Has to come before the new controller is made, since it resets the same member.
    dropControllers();
    menuScene = std::make_unique<MenuScene>();
    // The hub keeps ownership. The pointer holds until the next switch drops the controller.
    return menuScene.get();
}

GameScene* MyGame::replaceWithLevel() {
    purgeCaches();
    loadGameSceneSrc();
    // The old controllers live on while the level's animations load, and go just before the new
    // one is made.
    dropControllers();
    gameScene = std::make_unique<GameScene>();
    return gameScene.get();
}

void MyGame::loadSRC() {
    pictures().keepSheet("Big/gameUI.plist");
    manageMusic->preLoadMusic(ManageMusic::soundMenuBGM);
}

void MyGame::loadMenuSceneSrc() {
    // Expects purged caches; `replaceWithMenu` sees to that.
    loadAnimations(kMenuAnimations);
}

void MyGame::loadGameSceneSrc() {
    loadAnimations(kLevelAnimations);
}

void MyGame::changeToMenuScene() {
    // Builds everything within this call, with no loading cover and no pauses. `init` alone is
    // enough here, because it calls the four other builders itself.
    MenuScene* menu = replaceWithMenu();
    menu->init();
    Scene* scene = menu->assemble();
    // The guide may be null, in which case the scene runs without one. Only this way into the menu
    // adds the guide.
    if (NewbieGuide* guide = createNewbieGuide(kGuideFirstStep)) scene->addChild(guide, kGuideZ);
    runMenuScene(scene);
}

void MyGame::changeMenuSceneTest(std::function<void()> callback) {
    // Returns as soon as the build is queued. Until `finish` has assembled the scene the
    // controller exists but is not ready, so no screen may be switched yet.
    MenuScene* menu = replaceWithMenu();
    buildInSteps(menu, kMenuBuildDelay,
                 {&MenuScene::init, &MenuScene::initTopLayout, &MenuScene::initLeftBottomBtn,
                  &MenuScene::initChooseLevel, &MenuScene::initChooseBigLevel},
                 [menu, callback = std::move(callback)] {
                     // `assemble` adds the screens from their members, so it has to wait for all
                     // the builders.
                     runMenuScene(menu->assemble());
                     if (callback) callback();
                 });
}

void MyGame::changeGameSceneTest(bool /*mode*/, std::function<void()> callback) {
    GameScene* level = replaceWithLevel();
    // The order counts: `init` comes first and `BeginGameSchedule` after all the layers have been
    // built. The map itself is made later, in `runLevelScene`.
    buildInSteps(level, kLevelBuildDelay,
                 {&GameScene::init, &GameScene::initJieSuanLayer, &GameScene::initFuhuoLayer,
                  &GameScene::initPauseLayer, &GameScene::initStoreLayer, &GameScene::initTopLayout,
                  &GameScene::BeginGameSchedule},
                 [level, callback = std::move(callback)] {
                     runLevelScene(*level);
                     // Runs when the new scene has been handed to the director, while its fade is
                     // still ahead.
                     if (callback) callback();
                 });
}

float MyGame::addLoadingLayer_yun() {
    return covers::addClouds();
}

float MyGame::addLoadingLayer_feiChuan(int direction) {
    // Any direction other than `kBackward` counts as forward.
    return covers::addSpaceship(direction == covers::kBackward);
}
