/*
 * Gathers the stateless helpers behind the game's screens: reading and writing files, splitting
 * text into numbers, telling local time, scaling to the design box, blocking touches, showing
 * toasts and blurring pictures. The parsers build on each other, from split through
 * parseStringToIntArray to toInt. The clock and scale helpers each start from one shared reading,
 * and the layers and toasts work on the scene tree they are given or find running.
 */
#include "core/CommonFunc.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>

#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "engine/base/Clock.h"
#include "engine/gfx/DrawList.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

constexpr int kToastZ = 9999;
constexpr float kToastSquash = 0.6f;
constexpr TextStyle kToastStyle{.fontSize = 24, .color = {}};

constexpr float kBlurRadius = 100;
constexpr float kBlurSamples = 7;
/// Only the renderer knows which copy of a sheet it draws. Going by the full one blurs both alike.
constexpr float kSheetPixelsPerUnit = 2.25f;

// localtime_r fills a struct of the caller's own, where localtime would return a shared one that
// the next call overwrites.
std::tm localNow() {
    const std::time_t now = wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

Vec2 ratioToDesignBox() {
    const Size visible = hub()->getVisibleSize();
    return {visible.width / kDesignWidth, visible.height / kDesignHeight};
}

}  // namespace

// An empty file counts as a failed read: it is tried once more and then reported as an error.
bool CommonFunc::loadInnerDictFile(tinyxml2::XMLDocument& doc, const std::string& path) {
    std::string content = files().read(path).value_or("");
    if (content.empty()) content = files().read(path).value_or("");  // A device's storage may fail once.
    if (content.empty()) {
        logError("load xml file:%s.", path.c_str());
        return false;
    }
    const tinyxml2::XMLError error = doc.Parse(content.data(), content.size());
    if (error != tinyxml2::XML_SUCCESS) {
        logError("load xml file:%s. error:%d", path.c_str(), error);
        return false;
    }
    return true;
}

std::shared_ptr<const tinyxml2::XMLElement> CommonFunc::loadInnerDictFile(const std::string& path) {
    const std::string content = files().read(path).value_or("");
    const auto doc = std::make_shared<tinyxml2::XMLDocument>();
    if (doc->Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) return nullptr;
    // The pointer aims at the root but shares ownership of the document, so the element stays
    // valid for as long as the caller holds it.
    return {doc, doc->RootElement()};
}

bool CommonFunc::writeToNativePlace(std::string_view text, std::string_view fileName) {
    return files().write(fileName, text);
}

// The delimiter must not be empty, or find would match at 0 for ever. There is always one piece
// more than there are delimiters: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// piece.
void CommonFunc::split(std::vector<std::string>& out, std::string_view text, std::string_view delimiter) {
    for (auto cut = text.find(delimiter); cut != text.npos; cut = text.find(delimiter)) {
        out.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + delimiter.size());
    }
    out.emplace_back(text);
}

void CommonFunc::parseStringToIntArray(std::vector<int>& out, std::string_view text, char separator) {
    std::vector<std::string> tokens;
    split(tokens, text, {&separator, 1});
    // split always appends at least one piece, so back() is valid. Dropping an empty last one
    // makes "3,,5," give 3, 0, 5, and an empty text give nothing.
    if (tokens.back().empty()) tokens.pop_back();
    std::ranges::transform(tokens, std::back_inserter(out), toInt);
}

int CommonFunc::toInt(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    // strtol stops at the first character that is no digit, so "12abc" gives 12. Where long is
    // wider than int, the clamp keeps a large number from wrapping in the cast.
    const long number = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, Limits::min(), Limits::max()));
}

bool CommonFunc::stringEqual(const char* a, const char* b, int count) {
    // Comparing the pointers first lets two nulls count as equal. A negative count becomes 0,
    // which makes any two strings equal; unclamped, it would turn into a huge unsigned length.
    return a == b || std::strncmp(a, b, std::max(count, 0)) == 0;
}

int CommonFunc::getCurrentDay() {
    const std::tm now = localNow();
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 is (124 + 1900) * 10000 + (2 +
    // 1) * 100 + 5 = 20240305. Later days compare greater, but the difference of two is not a
    // number of days.
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

int CommonFunc::getCurrentSec() {
    const std::tm now = localNow();
    return (now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec;
}

int CommonFunc::getCurrentTime() {
    const std::tm now = localNow();
    // 09:05:07 gives 90507, without a leading zero.
    return now.tm_hour * 10000 + now.tm_min * 100 + now.tm_sec;
}

float CommonFunc::getWinScaleK() {
    const Vec2 ratio = ratioToDesignBox();
    // Scaled by the larger ratio, a design-sized picture covers the whole visible area; by the
    // smaller one, it fits inside it.
    return std::max(ratio.x, ratio.y);
}

float CommonFunc::getWinMinScaleK() {
    const Vec2 ratio = ratioToDesignBox();
    return std::min(ratio.x, ratio.y);
}

void CommonFunc::addSwllowLayer(Node* parent, int z, float seconds) {
    // The layer carries its own timed removal, so the caller keeps no pointer or tag for it.
    parent->addChild(SwllowTouchesLayer::create(), z)->run(sequence(delay(seconds), removeSelf()));
}

SwllowTouchesLayer* CommonFunc::addSwllowLayer(int z, Node* parent, int tag) {
    SwllowTouchesLayer* blocker = SwllowTouchesLayer::create();
    blocker->setTag(tag);
    return parent->addChild(blocker, z);
}

void CommonFunc::removeSwllowLayer(Node* parent, int tag) {
    parent->removeChild(tag);
}

Sprite* CommonFunc::getTips(const std::string& text, float seconds) {
    Scene* scene = director().runningScene();
    if (!scene) return nullptr;
    // The name is how an earlier toast is found again, so the new one must carry it too.
    scene->removeChild(kToastName);

    Sprite* toast = Sprite::create("ui/game/tips.png");
    toast->setName(kToastName);
    toast->setScaleY(kToastSquash);
    toast->setPosition(hub()->getVisibleCenter());

    Label* label = toast->addChild(Label::create(text, kToastStyle));
    label->setPosition(toast->size().center());
    // The label inherits the toast's vertical squash, and the inverse cancels it: 0.6 * (1 / 0.6)
    // = 1, so the text keeps its shape.
    label->setScaleY(1 / kToastSquash);

    scene->addChild(toast, kToastZ)->run(sequence(delay(seconds), removeSelf()));
    return toast;
}

void CommonFunc::addGray(Sprite* picture) {
    const Picture& shown = picture->picture();
    // Dividing the picture's pixels by its region gives the size of the whole sheet: a picture 100
    // units wide is 225 pixels, and with a region 0.25 wide the resolution is 900.
    const Size pixels = shown.size * kSheetPixelsPerUnit;
    picture->setEffect(std::make_shared<ShaderEffect>(ShaderEffect{
        .fragmentFile = "Shaders/example_Blur.fsh",
        .uniforms = {{"resolution", {pixels.width / shown.region.width, pixels.height / shown.region.height}},
                     {"blurRadius", {kBlurRadius}},
                     {"sampleNum", {kBlurSamples}}},
    }));
}

void CommonFunc::removeGray(Sprite* picture) {
    picture->setEffect(nullptr);
}
