/*
 * Builds the chapter carousel and turns scrolling and taps into a choice of chapter. The indexes
 * that the page view reports count from 0 and chapters from 1, hence the steps of one between
 * them. A scroll only moves the mark along the dots, while a tap on a planet and the start button
 * both lead to `enterChooseLevel`. That plays the dive under the clouds, and `endDive` opens the
 * level map when the time is up. The chapters that may be entered follow from the hub's best
 * level, which also decides where clouds are added.
 */
#include "menu/ChooseBigLevel.h"

#include "core/BigLevelDict.h"
#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "core/TopLayout.h"
#include "menu/GiftAndShopAndTurnTable.h"
#include "menu/GiftLayer.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kLeftArrow = 14913;
constexpr int kRightArrow = 14914;
constexpr int kGameCenter = 23739;
constexpr int kDotTemplate = 14867;
constexpr int kCurrentDot = 14866;
constexpr int kBottomPanel = 13423;
}  // namespace tag

constexpr Vec2 kStartButtonShift{0, -40};
constexpr Vec2 kStartShineCorner{-16, -5.5f};
constexpr Vec2 kArrowShift{10, 0};

constexpr Size kPageSize{261.81818f, 600};
constexpr float kPlanetScale = 0.43636364f;
/// Above where they would be with a page in the middle of the screen.
constexpr float kCarouselLift = 220;
constexpr float kTouchAreaLift = 100;

constexpr Vec2 kMiddleDot{240, 240};
constexpr float kDotSpacing = 20;
constexpr int kDotZ = 100;

constexpr const char* kCloudName = "XINGQIUYUN";
constexpr Vec2 kCloudPosition{-20, 0};
constexpr int kCloudZ = 100;

constexpr float kDiveZoom = 5;
constexpr float kOffscreen = 200;
constexpr int kTapBlockerZ = 9;
constexpr float kTapBlockSeconds = 0.5f;

constexpr const char* kLogoutAlertName = "BACKALERT";

// The chapter that holds the player's best level; those after it are locked.
int lastOpenChapter() {
    return hub()->getMapNum(hub()->getBestLevel());
}

/// Slides the node to a height, and then puts it back at once.
void slideAway(Node* node, float seconds, float y) {
    // Taken before the move starts. A second slide begun midway would take a passing height for
    // home, which `diving_` prevents by refusing a second dive.
    const Vec2 home = node->position();
    node->run(sequence(moveTo(seconds, {home.x, y}), call([node, home] { node->setPosition(home); })));
}

}  // namespace

bool ChooseBigLevel::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    layout = addCenteredLayout(this, "Big/BigLevel.ExportJson");
    initButtons();
    addChild(GiftAndShopAndTurnTable::create())->setTurnTableVisable(false);
    initMapScrollView();
    return true;
}

void ChooseBigLevel::initButtons() {
    beginButton = layout->child<Button>(kStartButtonTag);
    onTap(beginButton, [this] { begin(); });
    beginButton->shift(kStartButtonShift);
    beginArm = addArmature(beginButton, "kaishianniu_TX", kStartShineCorner);
    beginArm->setAnchor({0, 0});

    layout->child(tag::kLeftArrow)->shift(-kArrowShift);
    layout->child(tag::kRightArrow)->shift(kArrowShift);

    setUpGameCenterButton(layout->child<Button>(tag::kGameCenter));
}

void ChooseBigLevel::initMapScrollView() {
    // Up to the last chapter, so that one without its row leaves a gap and not the end out.
    const auto& chapters = BigLevelDict::getInstance()->getLevelsMap();
    // The highest chapter number, not the number of rows: rows 1, 2 and 4 give 4, and page 3 stays
    // empty.
    mapCount = chapters.empty() ? 0 : chapters.rbegin()->first;
    // The dots must exist before `setCurrentPoint`, which looks the chapter up among them.
    createMapPoint(mapCount);
    setCurrentPoint(currentMap);

    const Size viewSize{hub()->getVisibleSize().width, kPageSize.height};
    const Vec2 pageCorner = hub()->getVisibleCenter() - kPageSize.center();
    pageView = addChild(ZJPageView::create(viewSize, this));
    pageView->setDirection(ScrollView::Direction::Horizontal);
    pageView->setPosition(pageCorner + Vec2{0, kCarouselLift});
    // The view is as wide as the screen but starts at the middle page's left edge, so neighbours
    // to the left lie outside it and would be cut off.
    pageView->setClipsChildren(false);
    // Starts at x 0 and not at the view's own left edge, so that the planets shown there are
    // covered too.
    pageView->setVaildRect({0, pageCorner.y + kTouchAreaLift, viewSize.width, viewSize.height});
    pageView->setPageScale(kPlanetScale);
    pageView->timers().everyFrame("updateScale", [this](float) { pageView->updateScale(); });
    addPages(mapCount);
}

void ChooseBigLevel::addPages(int count) {
    for (int chapter = 1; chapter <= count; ++chapter) {
        const BigLevelConfig* config = BigLevelDict::getInstance()->getLevelConfig(chapter);
        if (!config) logError("Chapter %d has no row, and so no planet", chapter);
        // An empty page keeps the later chapters at their places.
        Node* planet = config ? playingArmature(config->levelName) : Node::create();
        planet->setPosition({kPageSize.width / 2, kPageSize.width / 2});
        planet->setScale(kPlanetScale);
        pageView->addPage(planet);
    }
}

void ChooseBigLevel::createMapPoint(int count) {
    Node* model = layout->child(tag::kDotTemplate);
    // Chapter `middle` sits at `kMiddleDot` and the others spread out from it. With 5 chapters
    // `middle` is 3, so the dots run from x 200 to x 280.
    const int middle = (count + 1) / 2;
    for (int chapter = 1; chapter <= count; ++chapter) {
        Node* dot = layout->addChild(model->clone(), kDotZ);
        dot->setPosition(kMiddleDot + Vec2{static_cast<float>(chapter - middle) * kDotSpacing, 0});
        dot->setVisible(true);
        pointDict[chapter] = dot;
    }
}

void ChooseBigLevel::setCurrentPoint(int chapter) {
    const auto dot = pointDict.find(chapter);
    // A chapter without a dot leaves the mark where it was.
    if (dot == pointDict.end()) return;
    Node* mark = layout->child(tag::kCurrentDot);
    mark->setPosition(dot->second->position());
    mark->setZ(kDotZ + 1);
}

void ChooseBigLevel::setMapNum(int map) {
    if (map != kKeepChapter) {
        currentMap = map;
        refreshMapLockState();
    }
    pageView->setPage(currentMap);
    setCurrentPoint(currentMap);
}

void ChooseBigLevel::refreshMapLockState() {
    for (int chapter = lastOpenChapter() + 1; chapter <= mapCount; ++chapter) {
        // `addPages` made a page for each chapter up to `mapCount`, empty ones included, so this
        // index has its page.
        Node* planet = pageView->getPageAtIndex(chapter - 1);
        // This runs on each jump to a chapter, and the name keeps a planet from getting a second
        // cloud.
        if (planet->findChild(kCloudName)) continue;
        addArmature(planet, "xingqiuyun_TX", kCloudPosition, 0, kCloudZ)->setName(kCloudName);
    }
}

Size ChooseBigLevel::sizeForPerPage() {
    return kPageSize;
}

void ChooseBigLevel::pageViewDidScroll(ZJPageView*) {
    logInfo("pageViewDidScroll");
}

void ChooseBigLevel::scrollIndex(int index) {
    setCurrentPoint(index + 1);
}

void ChooseBigLevel::clickIndex(int index) {
    // The page view may still report a tap while the screen is hidden.
    if (!isVisible()) return;
    CommonFunc::addSwllowLayer(this, kTapBlockerZ, kTapBlockSeconds);
    playClick();
    enterChooseLevel(index + 1);
}

void ChooseBigLevel::begin() {
    enterChooseLevel(pageView->getCurrentIndex() + 1);
}

void ChooseBigLevel::enterChooseLevel(int chapter) {
    MenuScene* menu = MenuScene::of(this);
    Node* planet = pageView->getPageAtIndex(chapter - 1);
    // A second finger can ask again from under the clouds.
    if (!menu || !planet || diving_ || chapter > lastOpenChapter()) return;
    // A chapter without a row still has an empty page, so the planet check above does not stop it.
    if (!BigLevelDict::getInstance()->getLevelConfig(chapter)) return;

    // The cover's duration sets the pace for the zoom, both slides and the change of screen, so
    // that they end together.
    const float seconds = hub()->addLoadingLayer_yun();
    diving_ = true;
    // Otherwise the scaling done every frame would work against the zoom.
    pageView->setStopScale(true);
    // `planet->scale()` is read while the sequence is built, before the zoom, so the last step
    // returns the planet to its size from before the dive.
    planet->run(sequence(scaleBy(seconds, kDiveZoom), scaleTo(0, planet->scale())));
    slideAway(menu->topLayout, seconds, hub()->getVisibleSize().height + kOffscreen);
    slideAway(layout->child(tag::kBottomPanel), seconds, -kOffscreen);
    runAfter(this, seconds, [this, chapter] { endDive(chapter); });
}

void ChooseBigLevel::endDive(int chapter) {
    // Reset before the checks below, so that the carousel works again even if the level map is not
    // opened.
    diving_ = false;
    pageView->setStopScale(false);
    MenuScene* menu = MenuScene::of(this);
    // The host may have logged the player out meanwhile.
    if (menu && isVisible()) menu->changeToChooseLevel(chapter);
}

void ChooseBigLevel::back() {
    playClose();
    // One question at a time: asking again while the alert is up only plays the sound.
    if (findChild(kLogoutAlertName)) return;
    MyAlertLayout* alert = addChild(MyAlertLayout::create());
    alert->setDelegator(this);
    alert->setName(kLogoutAlertName);
    alert->setSingleLabel("Are you sure to exit login?");
}

void ChooseBigLevel::dismiss() {
    removeChild(kLogoutAlertName);
}

void ChooseBigLevel::yesBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
    OpenOtherActivity::logoutGame();
}

void ChooseBigLevel::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}

void ChooseBigLevel::GoFirstGift() {
    playClick();
    // An earlier gift layer goes first, so that two are not stacked and the hub keeps track of the
    // new one.
    hub()->removeGiftLayer();
    hub()->giftLayerOpened(director().runningScene()->addChild(GiftLayer::create(), kCoverZ));
}
