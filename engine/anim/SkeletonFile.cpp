/*
 * Builds a Skeleton from an animation's JSON. Bones are read first, since parts are expanded from
 * their placements and movements find them by name. Parts grow from the roots downwards, which
 * puts each parent before its children, as Skeleton::pose() needs. The animations that bones carry
 * are then read by a second Reader and appended to the finished lists of bones, parts and tracks,
 * with their indexes moved up to match.
 */
#include <algorithm>
#include <numeric>

#include "engine/anim/Skeleton.h"
#include "engine/base/Clock.h"
#include "engine/base/Parse.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

// Copies multiply down the tree: three nested bones of 20 copies each would already ask for 20 +
// 400 + 8000 parts.
constexpr std::size_t kMaxParts = 2000;
// In the order of Skeleton::Channel, because readTracks() uses the channel's number as the index.
constexpr const char* kChannelNames[Skeleton::kChannelCount] = {"x",      "y",      "rotation", "scale",
                                                                "scaleX", "scaleY", "opacity"};

struct NamedCurve {
    std::string_view name;
    ease::Curve curve;
};
constexpr NamedCurve kCurves[] = {
    {"smooth", ease::smooth}, {"linear", ease::linear}, {"in", ease::in},    {"out", ease::out},
    {"back", ease::back},     {"bounce", ease::bounce}, {"step", ease::step}};

/// Where a bone hangs, and how often it is repeated there.
struct Placement {
    std::string parent;
    int count = 1;
    float turn = 0;
    Vec2 shift;
    float delay = 0;
};

/// Another animation, which a bone carries and plays in a loop.
struct Guest {
    int bone = 0;
    std::string file;
    int movement = 0;
};

/// "time:value" or "time:value:ease".
std::optional<Skeleton::Key> parseKey(std::string_view text) {
    const auto fields = words(text, ":");
    if (fields.size() != 2 && fields.size() != 3) return std::nullopt;
    const auto time = parseNumber(fields[0]);
    const auto value = parseNumber(fields[1]);
    // A key without an ease gets "smooth", so "0.5:10" and "0.5:10:smooth" mean the same. An
    // unknown ease rejects the whole key.
    const auto* curve =
        std::ranges::find(kCurves, fields.size() == 3 ? fields[2] : "smooth", &NamedCurve::name);
    if (!time || !value || curve == std::end(kCurves)) return std::nullopt;
    return Skeleton::Key{*time, *value, curve->curve};
}

std::optional<Skeleton::PictureKey> parsePictureKey(std::string_view text) {
    const auto fields = words(text, ":");
    const auto time = fields.size() == 2 ? parseNumber(fields[0]) : std::nullopt;
    if (!time) return std::nullopt;
    return Skeleton::PictureKey{*time, pictures().find(fields[1] == "-" ? "" : fields[1])};
}

// A track that the file does not mention is left alone; one that it does mention replaces what was
// there. Reading stops at the first bad key and keeps those before it. Times must not fall, since
// sampling does a binary search, but they may be equal: "1:0 1:5" jumps to 5 at time 1.
template <class Key>
void readTrack(JsonFields& fields, const char* name, std::optional<Key> (*parse)(std::string_view),
               std::vector<Key>& into) {
    if (!fields.has(name)) return;
    into.clear();
    const std::string track = fields.text(name);
    for (const std::string_view word : words(track)) {
        const auto key = parse(word);
        if (!key || (!into.empty() && key->time < into.back().time)) {
            return fields.complain("the key " + std::string(word) + " is malformed or out of order");
        }
        into.push_back(*key);
    }
}

void readTracks(JsonFields fields, Skeleton::Tracks& into) {
    for (int channel = 0; channel < Skeleton::kChannelCount; ++channel) {
        readTrack(fields, kChannelNames[channel], parseKey, into.channels[channel]);
    }
    readTrack(fields, "picture", parsePictureKey, into.pictures);
    // The present value serves as the default, so when two entries name the same bone, the second
    // changes only what it mentions.
    into.delay = fields.number("delay", into.delay);
    into.period = fields.number("period", into.period);
    fields.complainAboutTheRest();
}

// Good for one read(), which moves the skeleton out. It keeps only a view of the file's name, so
// the caller's string has to outlive it.
class Reader {
public:
    explicit Reader(std::string_view file, bool isGuest = false) : file_(file), isGuest_(isGuest) {}

    Skeleton read(const Json& root) {
        JsonFields fields(root, file_);
        for (const Json& bone : fields.list("bones")) readBone({bone, file_});
        // A bone without a parent's name is a root, and its parts get the parent -1.
        addParts("", -1, 0);
        complainAboutLooseBones(fields);
        sortForDrawing();
        for (const Json& movement : fields.list("movements")) readMovement({movement, file_});

        // Guests wait until the movements are read: readMovement() makes one Tracks for each bone
        // known so far, and addGuest() then extends bones and tracks alike. Movements therefore
        // can key only the bones of their own file.
        for (const Guest& guest : guests_) addGuest(guest, fields);

        const std::vector<float> box = fields.numbers("box", 4);
        // Measured after the guests are added, so that their pictures count too.
        skeleton_.box = box.empty() ? restBox() : Rect{box[0], box[1], box[2], box[3]};
        fields.complainAboutTheRest();
        return std::move(skeleton_);
    }

private:
    int boneNamed(std::string_view name) const {
        const auto found = std::ranges::find(skeleton_.bones, name, &Skeleton::Bone::name);
        return found == skeleton_.bones.end() ? -1 : static_cast<int>(found - skeleton_.bones.begin());
    }

    // Adds one bone and one placement together, so that both lists share an index. A second bone
    // of the same name is refused before either list grows.
    void readBone(JsonFields fields) {
        const std::string name = fields.text("name");
        if (!name.empty() && boneNamed(name) >= 0) return fields.complain("two bones are named " + name);
        // A guest has no guests of its own, so files cannot carry each other for ever.
        if (!isGuest_ && fields.has("animation")) {
            // The bone itself is pushed just below, so the present size is its index.
            guests_.push_back({static_cast<int>(skeleton_.bones.size()), fields.text("animation"),
                               fields.integer("play", 0)});
        }
        skeleton_.bones.push_back({name, pictures().find(fields.text("picture")), fields.pair("at", {}),
                                   fields.pair("anchor", kCenter), fields.pair("scale", {1, 1}),
                                   fields.number("rotation", 0), fields.number("opacity", 1),
                                   fields.color("color", {}), fields.text("blend") == "add"});

        JsonFields copies(fields.object("copies"), file_);
        placements_.push_back({fields.text("parent"), copies.integer("count", 1), copies.number("turn", 0),
                               copies.pair("shift", {}), copies.number("delay", 0)});
        copies.complainAboutTheRest();
        fields.complainAboutTheRest();
    }

    // Goes depth first, and each copy gets a whole subtree of its own: a bone with 3 copies whose
    // child has 2 makes 3 + 6 = 9 parts.
    void addParts(const std::string& parentName, int parentPart, float parentDelay) {
        auto& parts = skeleton_.parts;
        for (int bone = 0; bone < std::ssize(placements_); ++bone) {
            const Placement& placement = placements_[bone];
            if (placement.parent != parentName) continue;
            for (int copy = 0; copy < placement.count && parts.size() < kMaxParts; ++copy) {
                // The first copy sits unmoved, and each further one adds another turn, shift and
                // delay. A count of 3 with a turn of 120 gives 0, 120 and 240.
                const auto steps = static_cast<float>(copy);
                const float delay = parentDelay + placement.delay * steps;
                parts.push_back({bone, parentPart,
                                 Affine::place(placement.shift * steps, placement.turn * steps, {1, 1}),
                                 delay});
                const std::string& name = skeleton_.bones[bone].name;
                // An unnamed bone can have no children. Descending with its empty name would find
                // the roots again.
                if (!name.empty()) addParts(name, static_cast<int>(parts.size()) - 1, delay);
            }
        }
    }

    /// Those whose parent is missing, or that hang on each other.
    void complainAboutLooseBones(const JsonFields& fields) const {
        for (int bone = 0; bone < std::ssize(placements_); ++bone) {
            // Two bones that name each other as parent are never reached from a root, so
            // addParts() still ends and they turn up here without a part.
            if (std::ranges::count(skeleton_.parts, bone, &Skeleton::Part::bone) > 0) continue;
            fields.complain("a bone cannot be hung on \"" + placements_[bone].parent + '"');
        }
    }

    // Parts lie in tree order but are drawn in the order of the file's bones. If bone 0 has two
    // copies, each with a child of bone 1, the parts' bones are 0, 1, 0, 1 and the drawing order
    // is 0, 2, 1, 3. The stable sort keeps copies of one bone in sequence.
    void sortForDrawing() {
        auto& order = skeleton_.drawingOrder;
        order.resize(skeleton_.parts.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [this](int part) { return skeleton_.parts[part].bone; });
    }

    void readMovement(JsonFields fields) {
        // The length is at least one step, because a looping movement divides by it to wrap
        // negative times.
        Skeleton::Movement movement{fields.text("name"), std::max(fields.number("length", 1), kStepSeconds),
                                    fields.flag("loop", false),
                                    std::vector<Skeleton::Tracks>(skeleton_.bones.size())};
        for (const auto& entry : fields.object("keys").items()) {
            // One entry may name several bones; its tracks are read anew into each of them.
            for (const std::string_view name : words(entry.key())) {
                if (const int bone = boneNamed(name); bone >= 0) {
                    readTracks({entry.value(), file_}, movement.tracks[bone]);
                } else {
                    fields.complain("there is no bone " + std::string(name));
                }
            }
        }
        fields.complainAboutTheRest();
        skeleton_.movements.push_back(std::move(movement));
    }

    void addGuest(const Guest& guest, const JsonFields& fields) {
        const auto root = readJsonAsset(guest.file);
        if (!root) return;
        Skeleton other = Reader(guest.file, true).read(*root);
        if (guest.movement < 0 || guest.movement >= std::ssize(other.movements)) {
            return fields.complain(guest.file + " has no movement " + std::to_string(guest.movement));
        }
        Skeleton::Movement& played = other.movements[guest.movement];
        // A period of its own keeps the guest looping whatever the carrying movement does. A guest
        // of length 1 plays three times during a movement of length 3, even one that does not
        // loop. Tracks that already have a period keep it.
        for (Skeleton::Tracks& tracks : played.tracks) {
            if (tracks.period <= 0) tracks.period = played.length;
        }
        // Every movement gets the same guest tracks, in the order in which the guest's bones are
        // appended below, so that tracks and bones still match by index.
        for (Skeleton::Movement& movement : skeleton_.movements) {
            movement.tracks.insert(movement.tracks.end(), played.tracks.begin(), played.tracks.end());
        }
        // The list grows inside this loop, but the new parts refer to bones past the present end
        // and so never match the carrier. For the same reason the guest's bones may be inserted
        // only afterwards: hangParts() takes the present number of bones as their offset.
        for (int part = 0; part < std::ssize(skeleton_.parts) && skeleton_.parts.size() < kMaxParts; ++part) {
            if (skeleton_.parts[part].bone == guest.bone) hangParts(other, part);
        }
        skeleton_.bones.insert(skeleton_.bones.end(), other.bones.begin(), other.bones.end());
    }

    /// Hangs the parts of `other`, whose bones are about to be added, on `carrier`, and draws them right
    /// after it.
    void hangParts(const Skeleton& other, int carrier) {
        auto& parts = skeleton_.parts;
        const auto firstPart = static_cast<int>(parts.size());
        for (Skeleton::Part part : other.parts) {
            part.bone += static_cast<int>(skeleton_.bones.size());
            // With carrier 2 and 5 parts so far, a root of the guest gets parent 2, and a child of
            // the guest's part 1 gets parent 6. Both come before the new part, so the order of
            // parents and children holds.
            part.parent = part.parent < 0 ? carrier : firstPart + part.parent;
            part.delay += parts[carrier].delay;
            parts.push_back(part);
        }
        auto& order = skeleton_.drawingOrder;
        auto place = std::ranges::find(order, carrier);
        // Inserting may move the list's memory, so the position is taken afresh from each insert.
        // With order 0, 1, carrier 0 and new parts 2 and 3, the result is 0, 2, 3, 1.
        for (const int part : other.drawingOrder) place = order.insert(place + 1, firstPart + part);
    }

    Rect restBox() const {
        std::vector<Skeleton::Posed> pose;
        skeleton_.pose(nullptr, 0, pose);
        // Stays empty until the first part with a texture, so that a default rectangle does not
        // stretch the box. With no such part the result is that default.
        std::optional<Rect> box;
        for (const Skeleton::Posed& part : pose) {
            if (!part.picture->texture) continue;
            const Rect area = part.transform.apply(part.area());
            box = box ? box->united(area) : area;
        }
        return box.value_or(Rect{});
    }

    std::string_view file_;
    bool isGuest_;
    Skeleton skeleton_;
    std::vector<Guest> guests_;
    std::vector<Placement> placements_;  // One for each bone.
};

}  // namespace

std::shared_ptr<const Skeleton> Skeleton::read(std::string_view file) {
    const auto root = readJsonAsset(file);
    return root ? std::make_shared<Skeleton>(Reader(file).read(*root)) : nullptr;
}

}  // namespace engine
