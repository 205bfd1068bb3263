/*
 * Gathers the small helpers that screens are built from: sounds, centred layouts, backdrops, pop
 * animations, toasts, alerts, armatures and particles. The add functions attach what they make to
 * the given parent and return it for further setup. Alerts share addAlert, which pairs each with a
 * layer that swallows touches. tellOfSavingTrouble uses the same parts to report why the game
 * cannot save, as a toast during a level and as a notice elsewhere.
 */
#include "core/Screens.h"

#include "core/OpenOtherActivity.h"
#include "core/TipsDict.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr float kToastSeconds = 2;
constexpr float kAlertBlockSeconds = 1;

/// The texts of assets/xml/tips.xml that say what keeps the game from saving.
int tipOf(Store::Trouble trouble) {
    switch (trouble) {
        case Store::Trouble::DiskFull: return 3001;
        case Store::Trouble::NotAllowed: return 3002;
        case Store::Trouble::InUse: return 3003;
        case Store::Trouble::NotAFile: return 3004;
        case Store::Trouble::SetAside: return 3006;
        // Takes in every other kind of trouble. None would end up here too, so the caller has to
        // sort it out first.
        default: return 3005;
    }
}

/// Closes the notices that only tell.
class NoticeCloser : public MyAlertDelegate {
public:
    void yesBtn(MyAlertLayout* alert) override { alert->removeFromParent(); }
    void noBtn(MyAlertLayout* alert) override { alert->removeFromParent(); }
};

MyAlertLayout* addAlert(Node* parent, MyAlertDelegate* owner, int z = MyAlertLayout::kZ) {
    // The swallowing layer goes one step below the alert, so that the alert itself stays on top of
    // it.
    CommonFunc::addSwllowLayer(parent, z - 1, kAlertBlockSeconds);
    MyAlertLayout* alert = parent->addChild(MyAlertLayout::create(), z);
    alert->setDelegator(owner);
    return alert;
}

}  // namespace

void playSound(const char* path) {
    hub()->getManageMusic()->playEffect(path);
}

void playClick() {
    playSound(ManageMusic::soundAnniu);
}

void playClose() {
    playSound(ManageMusic::soundClose);
}

void playMusic(const char* path, bool loop) {
    hub()->getManageMusic()->playBackGroundMusic(path, loop);
}

Panel* addCenteredLayout(Node* parent, std::string_view file, int z) {
    Panel* layout = layouts().load(file);
    // With the anchor in the middle, the position below places the layout's centre and not its
    // corner.
    layout->setAnchor(kCenter);
    layout->setPosition(hub()->getVisibleCenter());
    return parent->addChild(layout, z);
}

ColorLayer* addDimBackdrop(Node* parent, int z, Color color) {
    ColorLayer* backdrop = ColorLayer::create(color);
    // Lets the backdrop take touches itself, so that they need not reach what it covers.
    backdrop->setTouchEnabled(true);
    return parent->addChild(backdrop, z);
}

ActionPtr popIn() {
    // Starts from nothing, overshoots to 1.1, dips to 0.9 and settles at full size, in 0.4 seconds
    // altogether.
    return sequence(scaleTo(0, 0), scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1));
}

ActionPtr popOut() {
    // Ends at scale 0 but leaves the node in place, so removing it is up to the caller.
    return sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.2f, 0));
}

void runAfter(Node* node, float seconds, std::function<void()> function) {
    // The wait is an action on the node, so the function depends on that node and its actions, not
    // on a separate timer.
    node->run(sequence(delay(seconds), call(std::move(function))));
}

void setUpGameCenterButton(Button* button) {
    onTap(button, OpenOtherActivity::toGameCenterBtn);
    button->shift(hub()->getDesignOffset());
    button->setVisible(hub()->getShowGameCenter());
    // The host may switch it on long after the screen was built.
    button->timers().everyFrame("followHost",
                                [button](float) { button->setVisible(hub()->getShowGameCenter()); });
}

const std::string& tipText(int id) {
    return TipsDict::getInstance()->getTips(id);
}

void showToast(const std::string& text) {
    // The string overload shows the text itself, while the int overload looks up a tip by its id
    // first.
    CommonFunc::getTips(text, kToastSeconds);
}

void showToast(int tipId) {
    showToast(tipText(tipId));
}

MyAlertLayout* askQuestion(Node* parent, MyAlertDelegate* owner, const std::string& text) {
    MyAlertLayout* alert = addAlert(parent, owner);
    alert->setLabel(text);
    return alert;
}

MyAlertLayout* showNotice(Node* parent, MyAlertDelegate* owner, const std::string& text, int z) {
    MyAlertLayout* alert = addAlert(parent, owner, z);
    alert->setSingleLabel(text);
    return alert;
}

void tellOfSavingTrouble() {
    // Static, because the alert is still on the screen after this function has returned, and calls
    // its delegate then.
    static NoticeCloser closer;
    Scene* scene = director().runningScene();
    // Checked before the trouble is taken, so that it is not taken while there is nowhere to show
    // it.
    if (!scene) return;
    const Store::Trouble trouble = store().takeTrouble();
    if (trouble == Store::Trouble::None) return;
    // A level in play gets a toast, which needs no answer, where a notice would cover the game and
    // swallow touches.
    if (hub()->isLevelRunning()) {
        showToast(tipOf(trouble));
    } else {
        showNotice(scene, &closer, tipText(tipOf(trouble)), kTroubleNoticeZ);
    }
}

Armature* playingArmature(std::string_view name, int movement) {
    Armature* armature = Armature::create(name);
    armature->play(movement);
    return armature;
}

Armature* playingArmature(std::string_view name, std::string_view movement) {
    Armature* armature = Armature::create(name);
    armature->play(movement);
    return armature;
}

Armature* addArmature(Node* parent, std::string_view name, Vec2 at, int movement, int z) {
    Armature* armature = playingArmature(name, movement);
    armature->setPosition(at);
    return parent->addChild(armature, z);
}

Armature* addCenteredArmature(Node* parent, std::string_view name, int movement, int z) {
    // The centre is that of the parent's box as it is now; a later change of the parent's size
    // does not move the armature.
    return addArmature(parent, name, parent->box().center(), movement, z);
}

Particles* addParticles(Node* parent, std::string_view file, Vec2 at, int z) {
    Particles* particles = Particles::create(file);
    particles->setPosition(at);
    return parent->addChild(particles, z);
}

Particles* addBriefParticles(Node* parent, std::string_view file, Vec2 at, float seconds, int z) {
    Particles* particles = addParticles(parent, file, at, z);
    // The particles remove themselves after the given seconds, so the returned pointer must not be
    // used beyond that time.
    particles->run(sequence(delay(seconds), removeSelf()));
    return particles;
}
