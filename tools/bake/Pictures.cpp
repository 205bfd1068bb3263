/*
 * Renders each drawing of the art folder to a cached PNG, then packs the drawings of each folder
 * into a sheet or writes loose ones singly, and ends with the fonts and the index. The second
 * round of jobs reads the files that the first has made, so the two must not be merged.
 * Renderings, sheets and frames refer to pictures by address, so the vector in the Art must stay
 * unchanged until the last job is done.
 */
#include "Pictures.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "Art.h"
#include "Jobs.h"
#include "Sheet.h"

namespace bake {
namespace {

/// The cached PNG of each picture.
using Renderings = std::map<const Picture*, fs::path>;

Renderings renderAll(Cache& cache, const std::vector<Picture>& pictures) {
    Renderings renderings;
    std::vector<Job> jobs;
    for (const Picture& picture : pictures) {
        // The map entry is made here, while the jobs are being listed, and the job only fills it
        // in. Entries of a std::map never move, so the pointer holds while more are added.
        jobs.emplace_back(
            [&, file = &renderings[&picture]] { *file = picture.render(cache, picture.pixels()); });
    }
    runJobs(jobs);
    return renderings;
}

/// Writes a texture and its half. `paint` runs once at most, and not at all if the cache knows `recipe`.
void writeTexture(const Bakery& bakery, const std::string& name, const Location& source,
                  const std::string& recipe, const std::function<Image()>& paint) {
    // Either job may need the image first. The flag lets one paint it while the other waits.
    std::once_flag painted;
    std::optional<Image> image;
    const auto full = [&]() -> const Image& {
        std::call_once(painted, [&] { image = paint(); });
        return *image;
    };
    // The prefix is part of the cache key, so the full texture and its half are separate entries
    // though they share a recipe.
    const auto write = [&](const std::string& prefix, const Cache::Maker& make) {
        const fs::path file = bakery.cache.fetch(prefix + recipe, fs::path(name).extension().string(), make);
        bakery.output.copy(prefix + name, file, source);
    };
    runJobs({[&] { write("", [&](const fs::path& target) { full().save(target); }); },
             [&] { write("half/", [&](const fs::path& target) { full().halved().save(target); }); }});
}

Image paintSheet(const Sheet& sheet, const Renderings& renderings) {
    Image image(sheet.size);
    std::vector<Job> jobs;
    for (const Frame& frame : sheet.frames) {
        // Jobs paste into the same image at once, which works because the packer gave every frame
        // a cell of its own, padding included.
        jobs.emplace_back(
            [&] { image.paste(Image::load(renderings.at(frame.picture)), frame.x, frame.y, kFramePadding); });
    }
    runJobs(jobs);
    return image;
}

void writeSheet(const Bakery& bakery, const std::string& stem, const std::vector<const Picture*>& pictures,
                const Renderings& renderings) {
    const Sheet sheet = packSheet(pictures);
    // The whole sheet is put down to its first picture, so the list must not be empty.
    const Location& source = pictures.front()->source;
    const std::string plist = sheet.describe(stem + ".png");
    std::string recipe = plist;
    // The property list tells places and sizes but nothing of what is drawn, so the names of the
    // cached renderings join the recipe.
    for (const Picture* picture : pictures) recipe += renderings.at(picture).filename().string();
    writeTexture(bakery, stem + ".png", source, recipe, [&] { return paintSheet(sheet, renderings); });
    bakery.output.write(stem + ".plist", plist, source);
}

void writeLoose(const Bakery& bakery, const Picture& picture, const fs::path& rendering) {
    writeTexture(bakery, picture.name, picture.source, rendering.filename().string(),
                 [&] { return Image::load(rendering); });
}

nlohmann::json describeLoose(const Picture& picture) {
    // The size is in design units, not in the pixels of the file.
    nlohmann::json entry = {{"size", {picture.box.width, picture.box.height}}, {"tile", picture.tile}};
    if (!picture.slice.empty()) entry["slice"] = picture.slice;
    return entry;
}

}  // namespace

void bakePictures(const Bakery& bakery) {
    const Art art = readArt(bakery.project);
    const Renderings renderings = renderAll(bakery.cache, art.pictures);

    std::map<std::string, std::vector<const Picture*>> sheets;
    std::vector<const Picture*> loose;
    // The entry in the map is only made for a picture that goes into it, so no sheet is empty.
    // Folder "ui" gives the stem "Big/ui", and with it Big/ui.png and Big/ui.plist.
    for (const Picture& picture : art.pictures) {
        (picture.folder == kLooseFolder ? loose : sheets["Big/" + picture.folder]).push_back(&picture);
    }

    nlohmann::json index = {{"sheets", nlohmann::json::array()}, {"loose", nlohmann::json::object()}};
    std::vector<Job> jobs;
    for (const auto& sheet : sheets) {
        index["sheets"].push_back(sheet.first + ".plist");
        jobs.emplace_back([&] { writeSheet(bakery, sheet.first, sheet.second, renderings); });
    }
    for (const Picture* picture : loose) {
        index["loose"][picture->name] = describeLoose(*picture);
        // The pointer is copied because the loop variable is gone by the time the job runs. The
        // sheet above can be held by reference, as it lives in the map.
        jobs.emplace_back([&, picture] { writeLoose(bakery, *picture, renderings.at(picture)); });
    }
    runJobs(jobs);

    for (const BitmapFont& font : art.fonts) bakery.output.write(font.name, font.description, font.source);
    bakery.output.write("pictures.json", index.dump(1), {bakery.project / "content/art"});
}

}  // namespace bake
