#pragma once

#include <vector>

#include "core/ScreenTypes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class ChooseBigLevel;
class ChooseLevel;
class CSelectRoleNew;
class LeftBottomBtn;
class MenuLayer;
class StoreLayer;
class TopLayout;
class UpPropLayer;

/// For a chapter number: stay on the chapter that the screen shows.
constexpr int kKeepChapter = -1;

/// The controller of the menu scene, owned by the hub. Its screens stay in the scene for good; it shows
/// one at a time and remembers the way back. Switch screens only once it is ready.
class MenuScene : public engine::Object {
public:
    /// The controller of the scene that holds the node. Null in a level, and in a menu scene that is
    /// only running on until the next scene replaces it.
    static MenuScene* of(engine::Node* node);

    /// Builds the backdrop, the title, and the screens of the four builders.
    void init();
    /// Each replaces its screen with a new, hidden one.
    void initTopLayout();
    void initLeftBottomBtn();
    void initChooseLevel();
    void initChooseBigLevel();
    /// Puts the screens into a new scene, which makes the controller ready.
    engine::Scene* assemble();
    bool isReady() const { return scene_ != nullptr; }

    /// A player who is logged in goes straight on to chapter select.
    void changeToMenuLayer();
    void changeToChooseBigLevel(int map);
    void changeToChooseBigLevel();
    void changeToChooseLevel(int map);
    void changeToUpPropLayer();
    /// The store opens over the screen that is showing.
    void changeToStoreLayer(STORELAYER_TYPE type);
    void changeToSelectroleLayer(LAYER_TYPE kind);
    /// Shows the role and pet screen as it was left.
    void backToSelectRoleLayer(LAYER_TYPE kind);

    /// Does nothing when the tag is on top already.
    void pushbackLayer(CurrentLayerTag tag);
    /// Shows the screen before this one, unless something is under way that has to finish first.
    void backToLastLayer();

    /// The screens visited, from the title up.
    std::vector<CurrentLayerTag> layerStack;
    engine::Ptr<engine::Layer> background;
    engine::Ptr<MenuLayer> menuLayer;
    engine::Ptr<TopLayout> topLayout;
    engine::Ptr<LeftBottomBtn> leftBottomBtn;
    engine::Ptr<ChooseLevel> chooseLevel;
    engine::Ptr<ChooseBigLevel> chooseBigLevel;
    // Null until they are first shown.
    engine::Ptr<UpPropLayer> upPropLayer;
    engine::Ptr<StoreLayer> storeLayer;
    engine::Ptr<CSelectRoleNew> selectRoleLayer;

private:
    void initBackground();
    void createUpPropLayer();
    void createStoreLayer();
    void createSelectRoleLayer();
    void setUpPropLayerVisable(bool visible);
    void setStoreLayerVisable(bool visible);
    void setSelectRoleLayerVisable(bool visible);

    /// Shows the screen and the bars that go with it, and hides the others. It closes nothing: the back
    /// key and the host can leave a screen with its popups open, so each change closes those of the
    /// screens that it leaves, and the store opens over whatever was there.
    void showOnly(CurrentLayerTag screen);
    void makeCurrent(CurrentLayerTag screen);

    engine::Weak<engine::Scene> scene_;
};
