/*
 * Takes a whole game through its life, from the first start through background, host pause and
 * kill to the end, and checks what the hub, the saved values and the sound are left with. Each
 * test launches the game itself, since before a launch there is no hub to ask. Changes go in
 * through the hub, or from outside through the runtime and the native entry points, and are read
 * back from the hub, the store or the recorded audio. Tests that restart fetch the hub anew
 * afterwards and keep no reference across the restart.
 */
#include "core/GameBeginProp.h"
#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "core/TreasureBoxDict.h"
#include "menu/MenuScene.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using harness::Game;

namespace {

class LifeCycle : public harness::GameTest {
protected:
    /// Everything that a host may call, short of ending the game.
    static void callEveryEntryPoint() {
        native::nativeBack();
        native::nativePause();
        native::nativeResume();
        native::setShowFenzary();
        native::clickAD(2);
        native::goGame();
        native::goGameFailed();
        native::logoutGame();
        native::logoutGameFailed();
    }
};

TEST_F(LifeCycle, FirstStartShowsTheTitleAndOwnsTheFirstOfEverything) {
    game.launch();
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Title);
    EXPECT_EQ(game.audio.music, ManageMusic::soundMenuBGM);
    // One sum covers three balances: as none of them goes negative, it is 0 only when all three
    // are.
    EXPECT_EQ(hub()->getGold() + hub()->getDiamonds() + hub()->getTotalStars(), 0);
    EXPECT_EQ(hub()->getStamina(), 10);
    for (const char* key :
         {"BestLevel", "isUnLocked_1", "RoleIsCanBut_1", "RoleIsUnLocked_1", "PetIsUnLocked_1", "FirstGame",
          "SetMusic", "musicIsPlaying", "effectIsPlaying"}) {
        EXPECT_EQ(game.saved(key), 1) << key;
    }
}

// The design box is 480 by 800, and the screen is scaled until the box just fits, with the spare
// room split between two opposite sides. At 1200 by 1600 the scale is 2, so 600 by 800 units are
// visible and 120 / 2 = 60 lie on the left.
TEST_F(LifeCycle, DesignBoxIsCentredOnAnyScreen) {
    const struct {
        Size frame;
        Vec2 offset;
    } cases[] = {{{480, 800}, {0, 0}},
                 {{720, 1280}, {0, 26.67f}},
                 {{1200, 1600}, {60, 0}},
                 {{1440, 2960}, {0, 93.33f}}};
    for (const auto& [frame, offset] : cases) {
        game.framePixels = frame;
        game.launch();
        EXPECT_LT(hub()->getDesignOffset().distance(offset), 0.01f) << frame.width;
        EXPECT_LT(hub()->getVisibleCenter().distance(offset + kDesignSize.center()), 0.01f) << frame.width;
        EXPECT_NEAR(CommonFunc::getWinMinScaleK(), 1, 1e-4);
        // One side of the box fits exactly, so one of the two terms is 0. For 1200 by 1600 this
        // gives 1 + 60 / 240 = 1.25, which is the visible 600 over the designed 480.
        EXPECT_NEAR(CommonFunc::getWinScaleK(), 1 + offset.x / 240 + offset.y / 400, 1e-4);
    }
}

TEST_F(LifeCycle, AKilledGameComesBackWithAllItsState) {
    game.launch();
    hub()->changePlayerGold(1234, false);
    hub()->changePlayerDiamond(56, false);
    hub()->changePlayerTili(7, false);
    hub()->setCurrentLevel(9);
    hub()->AddStars(11);
    hub()->buyRole(4, false);
    hub()->upRoleLevel(4);
    hub()->buyPet(3, false);
    hub()->setPropCanUse(7);
    hub()->upPorpLevel(7);
    hub()->getBeginProp()->addZiDan(2);
    hub()->getManageMusic()->pauseEffect();

    // Nothing before this asks for a save, so the changes must have reached the store by
    // themselves.
    game.restart();
    const MyGame& state = *hub();
    // The stamina is the 10 of a first start plus the 7 added above.
    EXPECT_EQ(std::tuple(state.getGold(), state.getDiamonds(), state.getStamina()), std::tuple(1234, 56, 17));
    // Choosing level 9 does not make it a level reached, so the best level stays 1.
    EXPECT_EQ(std::tuple(state.getCurrentLevel(), state.getBestLevel(), state.getTotalStars()),
              std::tuple(9, 1, 11));
    // Ids count from 1 and the level arrays from 0, so role 4 is at [3] and prop 7 at [6].
    EXPECT_EQ(std::tuple(state.getCurrentRole(), state.getTotalRoles(), state.getRoleLevel()[3]),
              std::tuple(4, 2, 1));
    EXPECT_EQ(std::tuple(state.getCurrentPet(), state.getTotalPets()), std::tuple(3, 2));
    EXPECT_TRUE(state.getPropCanUse(7));
    EXPECT_EQ(state.getPropLevel()[6], 1);
    EXPECT_EQ(state.getBeginProp()->getZiDan(), 2);
    EXPECT_TRUE(state.getManageMusic()->getMusicState());
    EXPECT_FALSE(state.getManageMusic()->getEffectState());
}

TEST_F(LifeCycle, LeavesNothingBehind) {
    // Counted before the launch, so that an object still alive after the shutdown shows as a
    // difference.
    const std::size_t before = Object::liveCount();
    game.launchIntoLevel(1);
    game.shutDown();
    EXPECT_EQ(MyGame::existing(), nullptr);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(LifeCycle, BackgroundSilencesTheGameAndLeavesTheLevelPaused) {
    game.launchIntoLevel(1);
    game.runtime().enterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_FALSE(game.audio.isMusicPlaying());
    // Going to the background stops the music and turns the effects down to 0, while the host's
    // pause, tested below, holds both by their paused flags.
    EXPECT_EQ(game.audio.effectsVolume, 0);

    game.runtime().enterForeground();
    game.runFor(1s);
    EXPECT_TRUE(game.audio.isMusicPlaying());
    EXPECT_EQ(game.audio.effectsVolume, 1);
    // Sound comes back by itself, but the level waits behind the pause layer until the player goes
    // on.
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Pause);
    EXPECT_FALSE(hub()->isLevelRunning());
}

TEST_F(LifeCycle, TheHostsPauseHoldsAllSoundAndLeavesTheLevelPaused) {
    game.launchIntoLevel(1);
    native::nativePause();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(game.audio.musicPaused && game.audio.effectsPaused);

    native::nativeResume();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(game.audio.musicPaused || game.audio.effectsPaused);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Pause);
}

TEST_F(LifeCycle, SoundThatWasSwitchedOffStaysOff) {
    game.launch();
    hub()->getManageMusic()->stopBGMusic();
    hub()->getManageMusic()->pauseEffect();
    // The host's pause encloses the trip to the background, so two separate ways of resuming get
    // the chance to switch the sound on again.
    native::nativePause();
    game.runtime().enterBackground();
    game.runtime().enterForeground();
    native::nativeResume();
    playClick();
    EXPECT_FALSE(game.audio.isMusicPlaying());
    EXPECT_EQ(game.audio.effectsVolume, 0);
    EXPECT_THAT(game.audio.effects, testing::IsEmpty());

    // Emptied so that the menu track found below can only have been set by resumeMusic, not left
    // over from the first launch.
    game.audio.music.clear();
    game.restart();
    EXPECT_FALSE(game.audio.isMusicPlaying());
    hub()->getManageMusic()->resumeMusic();
    EXPECT_EQ(game.audio.music, ManageMusic::soundMenuBGM);
    EXPECT_TRUE(game.audio.musicLoops);

    hub()->setSoundIsOn(false);
    EXPECT_FALSE(hub()->getSoundIsOn() || game.audio.isMusicPlaying());
    hub()->setSoundIsOn(true);
    EXPECT_TRUE(hub()->getSoundIsOn() && game.audio.isMusicPlaying());
    hub()->getManageMusic()->setMusicVolume(0.5f);
    EXPECT_EQ(game.audio.musicVolume, 0.5f);
}

TEST_F(LifeCycle, EntryPointsAreHarmlessBeforeTheLaunchAndAfterTheEnd) {
    callEveryEntryPoint();
    native::nativeExit();
    // The calls above must not bring a hub into being as a side effect.
    EXPECT_EQ(MyGame::existing(), nullptr);

    game.launch();
    native::nativeExit();
    native::nativeDestory();
    callEveryEntryPoint();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(game.saved("overGame"), 1);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Title);

    game.shutDown();
    callEveryEntryPoint();
    EXPECT_EQ(MyGame::existing(), nullptr);
}

TEST_F(LifeCycle, EntryPointsAreHarmlessWhileASceneIsBuiltAndStillPay) {
    // Static, because the hub is handed its address and may still hold it when this function has
    // returned.
    static const TreasureBoxInfo chest{
        .treasureBoxID = 1, .reward_1 = {}, .value_1 = 1, .reward_2 = {}, .reward_3 = "pet", .value_3 = 2};
    game.launch(Game::atLevel(1));
    hub()->rememberAdReward(&chest);
    int rewards = 0;
    const auto pesterUntilBuilt = [&] {
        return game.runUntil([&] {
            // Asked before the entry points are called, so a round in which the scene is ready
            // neither pays nor counts.
            if (hub()->readyGameScene() || hub()->readyMenuScene()) return true;
            EXPECT_EQ(native::nativeBack(), -1);
            callEveryEntryPoint();
            native::clickAD(3);
            ++rewards;
            return false;
        });
    };

    hub()->changeGameSceneTest(false, {});
    ASSERT_TRUE(pesterUntilBuilt());
    game.runFor(2s);
    hub()->changeMenuSceneTest({});
    ASSERT_TRUE(pesterUntilBuilt());
    // Makes sure that the scenes really took many rounds to build, as otherwise the next check
    // would prove little.
    EXPECT_GT(rewards, 100);
    // A round calls clickAD once with 2 and once with 3, and the two together must pay exactly one
    // diamond, even with a scene half built.
    EXPECT_EQ(game.saved("MyGameDiamonds"), rewards);
    EXPECT_EQ(game.saved("currentPet"), 2);
}

TEST_F(LifeCycle, LoginAnswersMoveBetweenTitleAndChapters) {
    game.launch();
    native::goGameFailed();
    EXPECT_EQ(game.toastText(), "login failed,please retry");
    // No frame is run between the call and the check, so the change of screen has to happen within
    // the call.
    native::goGame();
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::ChapterSelect);
    native::logoutGameFailed();
    EXPECT_EQ(game.toastText(), "logout failed,please retry");
    native::logoutGame();
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Title);
}

}  // namespace
