/*
 * Turns layout files into node trees. Layouts::load takes a file's JSON from the cache, or reads
 * it with its templates written out, and hands it to build. That picks a maker from kKinds by the
 * key the widget has, applies the fields common to all kinds, and then calls itself for the
 * children. The cache holds JSON and not nodes, so each load gives a new tree.
 */
#include "engine/ui/Layouts.h"

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Templates.h"

namespace engine {
namespace {

Node* makePanel(JsonFields& fields) {
    Panel* panel = Panel::create();
    panel->setSize(fields.size("panel", {}));
    panel->setFill(fields.color("fill", {0, 0, 0, 0}));
    panel->setClipsChildren(fields.flag("clip", false));
    return panel;
}

// Without a `size` the node keeps the size it has, such as that of its picture. Call it after the
// picture is set, since setting a button's picture sets its size as well.
Node* resized(Node* node, JsonFields& fields) {
    node->setSize(fields.size("size", node->size()));
    return node;
}

Node* makeImage(JsonFields& fields) {
    return resized(Sprite::create(fields.text("image")), fields);
}

Node* makeButton(JsonFields& fields) {
    Button* button = Button::create(fields.text("button"));
    button->setPressedPicture(fields.text("pressed"));
    button->setDimmedPicture(fields.text("dimmed"));
    return resized(button, fields);
}

Node* makeText(JsonFields& fields) {
    constexpr float kOutlineShare = 0.11f;
    constexpr float kLargestFont = 400;
    TextStyle style;
    // The size is clamped first, because the outline's default and its upper limit are both taken
    // from it.
    style.fontSize = std::clamp(fields.number("fontSize", style.fontSize), 1.0f, kLargestFont);
    style.color = fields.color("textColor", style.color);
    style.outline = fields.color("outline", style.outline);
    const float outlineWidth = fields.number("outlineWidth", style.fontSize * kOutlineShare);
    // An outline that cannot be seen gets no width, so that it adds nothing to the label's
    // measured size. A visible one defaults to 2.64 units at a font size of 24.
    style.outlineWidth = style.outline.a > 0 ? std::clamp(outlineWidth, 0.0f, style.fontSize) : 0;
    style.wrapWidth = fields.number("wrap", 0);
    const std::string align = fields.text("align");
    style.align = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
    return Label::create(fields.text("text"), style);
}

Node* makeDigits(JsonFields& fields) {
    return BitmapLabel::create(fields.text("digits"), fields.text("font"));
}

Node* makeBar(JsonFields& fields) {
    auto* bar = create<LoadingBar>(fields.text("bar"));
    bar->setPercent(fields.number("percent", 0));
    return resized(bar, fields);
}

Node* makeScrollView(JsonFields& fields) {
    auto* view = create<ScrollView>(fields.size("scroll", {}));
    // Content is as large as the view unless told otherwise, which leaves nothing to scroll.
    // Without a known `direction` the view keeps its default, both ways.
    view->container()->setSize(fields.size("content", view->size()));
    const std::string direction = fields.text("direction");
    if (direction == "horizontal") view->setDirection(ScrollView::Direction::Horizontal);
    if (direction == "vertical") view->setDirection(ScrollView::Direction::Vertical);
    return view;
}

Node* makeAnimation(JsonFields& fields) {
    const std::string file = fields.text("animation");
    animations().load(file);
    Armature* armature = Armature::create(Animations::nameOf(file));
    const std::string movement = fields.text("play", "0");
    // A single digit is the number of a movement and anything else is a name: "3" plays number 3,
    // while "12" plays the movement called "12".
    if (movement.size() == 1 && std::isdigit(static_cast<unsigned char>(movement[0]))) {
        armature->play(movement[0] - '0');
    } else {
        armature->play(movement);
    }
    return armature;
}

Node* makeParticles(JsonFields& fields) {
    return Particles::create(fields.text("particles"));
}

struct Kind {
    const char* key;
    Node* (*make)(JsonFields&);
    // Whether a widget without `at` is placed at the origin instead of at its parent's centre.
    bool startsInCorner = false;
};
// The order matters when a widget has the keys of two kinds, for the first match wins: one with
// both `image` and `text` becomes an image.
constexpr Kind kKinds[] = {
    {"panel", makePanel, true},
    {"scroll", makeScrollView, true},
    {"image", makeImage},
    {"button", makeButton},
    {"text", makeText},
    {"digits", makeDigits},
    {"bar", makeBar},
    {"animation", makeAnimation},
    {"particles", makeParticles},
};

// Runs after the maker, so that the anchor and touch defaults are those the node's own kind has
// chosen: a button stays touchable unless `touch` says otherwise.
void readCommonFields(Node& node, JsonFields& fields, Vec2 defaultPosition) {
    node.setTag(fields.integer("tag", Node::kNoTag));
    node.setName(fields.text("name"));
    node.setPosition(fields.pair("at", defaultPosition));
    node.setAnchor(fields.pair("anchor", node.anchor()));
    const Vec2 scale = fields.pair("scale", {1, 1});
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
    node.setRotation(fields.number("rotation", 0));
    node.setZ(fields.integer("z", 0));
    node.setOpacity(fields.integer("opacity", 255));
    node.setCascadeOpacity(fields.flag("cascade", false));
    node.setTint(fields.color("color", {}));
    node.setVisible(fields.flag("visible", true));
    node.setTouchEnabled(fields.flag("touch", node.isTouchEnabled()));
}

Node* build(const Json& widget, std::string_view file, Vec2 parentCenter) {
    JsonFields fields(widget, file);
    const Kind* kind = std::ranges::find_if(kKinds, [&](const Kind& each) { return fields.has(each.key); });
    if (kind == std::end(kKinds)) {
        fields.complain("a widget is of no known kind");
        return nullptr;
    }
    Node* node = kind->make(fields);
    readCommonFields(*node, fields, kind->startsInCorner ? Vec2{} : parentCenter);

    auto* scrollView = dynamic_cast<ScrollView*>(node);
    // A scroll view's children belong in its container, which is what moves. The maker has already
    // set the holder's size, so its centre can serve as the children's default position.
    Node* holder = scrollView ? scrollView->container() : node;
    for (const Json& child : fields.list("children"))
        holder->addChild(build(child, file, holder->box().center()));
    fields.complainAboutTheRest();
    return node;
}

}  // namespace

struct Layouts::State {
    // An empty value marks a file that could not be read, so it is not tried again until a purge.
    std::map<std::string, std::optional<Json>, std::less<>> expanded;
};

Layouts::Layouts() : state_(std::make_unique<State>()) {}

Layouts::~Layouts() = default;

Panel* Layouts::load(std::string_view file) {
    auto found = state_->expanded.find(file);
    if (found == state_->expanded.end())
        found = state_->expanded.emplace(file, readExpandedLayout(file)).first;

    const std::optional<Json>& layout = found->second;
    // The cast gives null for a root of another kind as well as for one that build rejected; both
    // end in an empty panel.
    Panel* root = layout ? dynamic_cast<Panel*>(build(*layout, file, {})) : Panel::create();
    if (!root) {
        logBadAsset(file, "the root has to be a panel");
        root = Panel::create();
    }
    // This replaces any `name` the root has in its file.
    root->setName(std::string(file));
    return root;
}

void Layouts::purge() {
    state_->expanded.clear();
}

}  // namespace engine
