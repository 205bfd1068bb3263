/*
 * Looks pictures up by name in an index that is read on first use, from loose files and from
 * sheets whose frames share one texture. Each entry gives a file, a region, a size and slices; the
 * texture object is made only when a picture is asked for, and it names its file without holding
 * pixels. One texture object per file is shared for as long as anything holds it.
 */
#include "engine/gfx/Pictures.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr std::string_view kIndexFile = "pictures.json";
constexpr std::string_view kFramePrefix = "frames/";

/// Empty unless every word is a number.
std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : words(text)) {
        const auto number = parseNumber(word);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

/// Null for a frame that is a part of its texture, with an area in pixels and in units.
const char* problemOfFrame(const std::vector<float>& n, const std::vector<float>& pixels) {
    if (n[2] <= 0 || n[3] <= 0 || n[4] <= 0 || n[5] <= 0) return " has no area";
    if (n[0] < 0 || n[1] < 0 || n[0] + n[2] > pixels[0] || n[1] + n[3] > pixels[1])
        return " lies outside the texture";
    return nullptr;
}

}  // namespace

Picture Pictures::find(std::string_view name) {
    Picture picture;
    picture.name = name;
    // An empty name is a picture without a texture and is not logged, unlike an unknown one.
    if (name.empty()) return picture;
    readIndex();
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        logBadAsset(name, "there is no such picture");
        return picture;
    }
    const Entry& entry = found->second;
    return {found->first, textureOf(entry.file, entry.repeats), entry.region, entry.size, entry.slices};
}

std::vector<std::string> Pictures::names() {
    readIndex();
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const auto& entry : entries_) all.push_back(entry.first);
    return all;
}

void Pictures::keepSheet(std::string_view plist) {
    readIndex();
    const auto found = sheetFiles_.find(plist);
    if (found == sheetFiles_.end()) return logBadAsset(plist, "there is no such sheet");
    // The same flag as the sheet's frames have, so they share this texture.
    kept_[found->second] = textureOf(found->second, false);
}

std::vector<std::shared_ptr<const Texture>> Pictures::liveTextures() const {
    std::vector<std::shared_ptr<const Texture>> live;
    for (const auto& entry : textures_) {
        // Textures that nobody holds any more are skipped; the others live at least as long as the
        // returned list.
        if (auto texture = entry.second.lock()) live.push_back(std::move(texture));
    }
    return live;
}

std::shared_ptr<const Texture> Pictures::textureOf(const std::string& file, bool repeats) {
    std::shared_ptr<const Texture>& cached = cached_[file];
    // The cache may have no texture while a picture elsewhere still holds it. Taking that one up
    // again avoids a second object for the same file.
    if (!cached) cached = textures_[file].lock();
    if (cached) return cached;

    // A missing file leaves the slot empty, so the next request looks for it again.
    if (!files().locate(file)) {
        logBadAsset(file, "the file is missing");
        return nullptr;
    }
    const auto texture = std::make_shared<Texture>();
    texture->file = file;
    // Set only here: later requests get the texture as it was first made, whatever flag they pass.
    texture->repeats = repeats;
    textures_[file] = texture;
    return cached = texture;
}

void Pictures::readIndex() {
    // Marked as read before the reading, so an index that fails to load is not tried again and the
    // lookups find nothing.
    if (std::exchange(indexRead_, true)) return;
    const auto index = readJsonAsset(kIndexFile);
    if (!index) return;

    JsonFields fields(*index, kIndexFile);
    for (const Json& sheet : fields.list("sheets")) {
        if (sheet.is_string()) readSheet(sheet.get<std::string>());
    }
    for (const auto& loose : fields.object("loose").items()) {
        JsonFields picture(loose.value(), kIndexFile);
        Entry& entry = entries_[loose.key()];
        entry.file = loose.key();
        entry.repeats = picture.flag("tile", false);
        entry.size = picture.size("size", {1, 1});
        if (const auto s = picture.numbers("slice", 4); !s.empty()) entry.slices = {s[0], s[1], s[2], s[3]};
    }
}

void Pictures::readSheet(const std::string& plist) {
    auto sheet = readPropertyList(plist);
    if (!sheet) return;
    const std::string file = (*sheet)["texture"];
    const std::vector<float> pixels = numbersIn((*sheet)["pixels"]);
    if (pixels.size() != 2 || pixels[0] <= 0 || pixels[1] <= 0)
        return logBadAsset(plist, "the sheet has no size");
    // Recorded only once the size is valid, so keepSheet() knows no sheet that was refused here.
    sheetFiles_[plist] = file;

    for (const auto& [key, value] : *sheet) {
        // The sheet's own keys sit beside its frames. The prefix tells them apart and is cut from
        // the name: "frames/hero" becomes "hero".
        if (!key.starts_with(kFramePrefix)) continue;
        // Its place in pixels, its size in units, and perhaps its slices.
        std::vector<float> n = numbersIn(value);
        if (n.size() != 6 && n.size() != 10) {
            logBadAsset(plist, key + " is malformed");
            continue;
        }
        // Six numbers are filled up with zeros, which gives slices of 0.
        n.resize(10);
        if (const char* problem = problemOfFrame(n, pixels)) {
            logBadAsset(plist, key + problem);
            continue;
        }
        // Fractions of the texture: on a sheet of 200 x 100 pixels, a frame at 50, 25 of 100 x 50
        // becomes 0.25, 0.25, 0.5, 0.5.
        const Rect region{n[0] / pixels[0], n[1] / pixels[1], n[2] / pixels[0], n[3] / pixels[1]};
        // A name that an earlier sheet used is replaced.
        entries_[key.substr(kFramePrefix.size())] = {
            file, false, region, {n[4], n[5]}, {n[6], n[7], n[8], n[9]}};
    }
}

}  // namespace engine
