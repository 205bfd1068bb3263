/*
 * Tests the screen that presents the props, from the locked look of its panels to the introduction
 * each one opens. One table ties every prop to its panel and picture, and the tests walk through
 * it after launching on the map and opening the screen. They also check that an introduction
 * blocks the screen below it, and that reading it saves nothing.
 */
#include "core/NativeEntry.h"
#include "level/PropUnlocks.h"
#include "playfield/FieldCodes.h"
#include "shop/UpPropLayer.h"
#include "tests/shop/ShopTest.h"

using namespace engine;

namespace {

struct Prop {
    PropId id;
    int panelTag;
    std::string picture;
};
// The order is that of unlocking: with the flag of one entry saved, the panels up to that entry
// must look open and the later ones dimmed.
const Prop kProps[] = {{kPropStickyBar, 20809, "stop"},       {kPropMagnet, 20839, "citie"},
                       {kPropLongBar, 20834, "jiachang"},     {kPropSafetyLine, 20829, "jiusheng"},
                       {kPropExtraBalls, 20824, "shuangqiu"}, {kPropFireBall, 20819, "huoqiu"}};

class PropScreen : public ShopTest {
protected:
    void introduce(const Prop& prop) {
        game.tap(game.shown(prop.panelTag)->child("intro"));
        game.runFor(500ms);
    }
};

TEST_F(PropScreen, ThePanelsUnlockOneByOneWithTheirProps) {
    for (std::size_t unlocked = 0; unlocked < std::size(kProps); ++unlocked) {
        launchOnMap({{format("PropIsCanUse_%d", kProps[unlocked].id), 1}});
        openScreen(LAYER_TYPE::Props);
        for (std::size_t index = 0; index < std::size(kProps); ++index) {
            SCOPED_TRACE(kProps[index].picture);
            Node* panel = game.shown(kProps[index].panelTag);
            EXPECT_EQ(panel->child("Image_55")->isVisible(), index <= unlocked);
            EXPECT_EQ(panel->child("Image_54")->opacity(), index <= unlocked ? 255 : 100);
        }
    }
}

TEST_F(PropScreen, EachPanelOpensItsOwnIntroductionAndNoOther) {
    launchOnMap();
    openScreen(LAYER_TYPE::Props);
    for (const Prop& prop : kProps) {
        introduce(prop);
        // Comparing addresses works because both references point into the same table.
        for (const Prop& other : kProps) EXPECT_EQ(game.shown(other.picture) != nullptr, &other == &prop);
        // Every prop in the table above needs an entry in kPropUnlocks, since the result of the
        // search is used unchecked.
        const int level = std::ranges::find(kPropUnlocks, prop.id, &PropUnlock::prop)->level;
        EXPECT_TRUE(game.showsText(format("Win level %d", level))) << prop.picture;
        EXPECT_TRUE(game.showsText(format("Unlocked by winning level %d", level))) << prop.picture;
        tapButton(UpPropLayer::kOkTag);
        EXPECT_FALSE(game.shown("ColorLayer"));
    }
    EXPECT_THAT(changes(), testing::IsEmpty());
}

TEST_F(PropScreen, TheIntroductionBlocksTheScreenAndGoesWithIt) {
    launchOnMap();
    openScreen(LAYER_TYPE::Props);
    introduce(kProps[0]);
    // The tap on the back button does nothing while the introduction is open. The same tap leads
    // to the map at the end, when the popup is gone.
    tapButton(UpPropLayer::kBackTag);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Props);

    native::nativeBack();
    openScreen(LAYER_TYPE::Props);
    EXPECT_FALSE(game.shown(UpPropLayer::kPopupTag));
    tapButton(UpPropLayer::kBackTag);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LevelMap);
}

}  // namespace
