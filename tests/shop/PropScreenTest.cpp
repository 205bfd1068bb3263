#include "core/NativeEntry.h"
#include "playfield/FieldCodes.h"
#include "shop/UpPropLayer.h"
#include "tests/shop/ShopTest.h"

using namespace engine;

namespace {

struct Prop {
    int panelTag;
    std::string picture;
};
const Prop kProps[] = {{20809, "stop"},     {20839, "citie"},     {20834, "jiachang"},
                       {20829, "jiusheng"}, {20824, "shuangqiu"}, {20819, "huoqiu"}};

class PropScreen : public ShopTest {
protected:
    void introduce(const Prop& prop) {
        game.tap(game.shown(prop.panelTag)->child("intro"));
        game.runFor(500ms);
    }
};

TEST_F(PropScreen, EachPanelFollowsItsOwnProp) {
    launchOnMap();
    hub()->setPropCanUse(kPropMagnet);
    openScreen(LAYER_TYPE::Props);
    for (const Prop& prop : kProps) {
        const bool unlocked = prop.picture == "citie";
        Node* panel = game.shown(prop.panelTag);
        EXPECT_EQ(panel->child("Image_55")->isVisible(), unlocked) << prop.picture;
        EXPECT_EQ(panel->child("Image_54")->opacity(), unlocked ? 255 : 100) << prop.picture;
    }
}

TEST_F(PropScreen, EachPanelOpensItsOwnIntroductionAndNoOther) {
    launchOnMap();
    openScreen(LAYER_TYPE::Props);
    for (const Prop& prop : kProps) {
        introduce(prop);
        for (const Prop& other : kProps) EXPECT_EQ(game.shown(other.picture) != nullptr, &other == &prop);
        tapButton(UpPropLayer::kOkTag);
        EXPECT_FALSE(game.shown("ColorLayer"));
    }
    EXPECT_THAT(changes(), testing::IsEmpty());
}

TEST_F(PropScreen, TheIntroductionBlocksTheScreenAndGoesWithIt) {
    launchOnMap();
    openScreen(LAYER_TYPE::Props);
    introduce(kProps[0]);
    tapButton(UpPropLayer::kBackTag);
    EXPECT_EQ(hub()->currentLayer, CurrentLayerTag::Props);

    native::nativeBack();
    openScreen(LAYER_TYPE::Props);
    EXPECT_FALSE(game.shown(UpPropLayer::kPopupTag));
    tapButton(UpPropLayer::kBackTag);
    EXPECT_EQ(hub()->currentLayer, CurrentLayerTag::LevelMap);
}

}  // namespace
