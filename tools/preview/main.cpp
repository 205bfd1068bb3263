// Draws a layout, or strips of frames of animations and particle effects, as the game would.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Parse.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct Options {
    std::vector<std::string> files;
    std::string output;
    std::pair<float, float> cell{200, 200};
    std::string background = "#3a2280";
    int frames = 8;
    // A negative index stands for every movement.
    int movement = -1;
    float scale = 1;
    float seconds = 1.2f;
};

/// One line of the picture: the same thing at different times.
struct Strip {
    std::string title;
    float seconds;
    std::function<Node*()> start;
};

// The kind of asset is told from the path alone: a .plist is a particle effect, a path under Big/
// is a layout, and the rest is loaded as an animation. The first two give one strip, an animation
// one for each movement wanted.
std::vector<Strip> stripsOf(const std::string& file, const Options& options) {
    if (file.ends_with(".plist"))
        return {{file, options.seconds, [file] { return Particles::create(file); }}};
    if (file.starts_with("Big/")) return {{"", options.seconds, [file] { return layouts().load(file); }}};

    animations().load(file);
    const std::string name(Animations::nameOf(file));
    const auto skeleton = animations().find(name);
    std::vector<Strip> strips;
    // An unknown skeleton gives no strips, and neither does a movement index past the end.
    for (int index = 0; skeleton && index < std::ssize(skeleton->movements); ++index) {
        if (options.movement >= 0 && index != options.movement) continue;
        const Skeleton::Movement& movement = skeleton->movements[index];
        // Name and index are captured by value, since the function is called long after this one
        // has returned.
        const auto start = [name, index] {
            Armature* armature = Armature::create(name);
            armature->play(index, false);
            return armature;
        };
        strips.push_back(
            {format("%s %d %s", name.c_str(), index, movement.name.c_str()), movement.length, start});
    }
    return strips;
}

/// Each frame is started as long before the picture is taken as it should be old.
void addStrip(Scene& scene, const Strip& strip, float y, float pictureTime, const Options& options) {
    const Size cellSize{options.cell.first, options.cell.second};
    for (int frame = 0; frame < options.frames; ++frame) {
        Panel* cell = scene.addChild(Panel::create());
        // One pixel less each way leaves a thin line between neighbouring cells.
        cell->setSize({cellSize.width - 1, cellSize.height - 1});
        cell->setPosition({cellSize.width * static_cast<float>(frame), y});
        cell->setFill(parseColor(options.background).value_or(Color{}));
        cell->setClipsChildren(true);

        // For 1.2 seconds and 8 frames the ages run from 0.15 to 1.2, so the last cell shows the
        // very end and none shows age 0.
        const float age = strip.seconds * static_cast<float>(frame + 1) / static_cast<float>(options.frames);
        // The strip and the options are held by reference and used only when the delay is over, so
        // both must live until the stage has run.
        const auto show = [cell, &strip, &options] {
            Node* node = cell->addChild(strip.start());
            if (dynamic_cast<Panel*>(node)) node->setAnchor(kCenter);
            node->setPosition(cell->size().center());
            node->setScale(options.scale);
        };
        // The picture is taken 0.1 seconds after the longest strip's length, so the delay stays
        // above zero. With a picture at 1.3, the frame of age 0.15 starts at 1.15 and the one of
        // age 1.2 at 0.1.
        cell->run(sequence(delay(pictureTime - age), call(show)));

        const std::string caption = format("%.2f %s", age, frame == 0 ? strip.title.c_str() : "");
        Label* label = cell->addChild(Label::create(caption, {.fontSize = 13, .color = {}}), 1);
        label->setAnchor({0, 0});
    }
}

int preview(const Options& options) {
    harness::Stage stage;
    Scene* scene = stage.startEngine();
    std::vector<Strip> strips;
    for (const std::string& file : options.files)
        std::ranges::move(stripsOf(file, options), std::back_inserter(strips));

    if (!strips.empty()) {
        // Eight frames and two strips of 200 by 200 cells make a picture of 1600 by 400.
        stage.framePixels = {options.cell.first * static_cast<float>(options.frames),
                             options.cell.second * static_cast<float>(strips.size())};
        director().setVisibleSize(stage.framePixels);
        const float pictureTime = std::ranges::max(strips, {}, &Strip::seconds).seconds + 0.1f;
        float y = stage.framePixels.height;
        // Y is lowered before each use, as a cell is placed by its bottom edge: from 400, the
        // first strip goes to 200, at the top, and the second to 0.
        for (const Strip& strip : strips)
            addStrip(*scene, strip, y -= options.cell.second, pictureTime, options);
        stage.runFor(harness::Seconds(pictureTime));
    }
    const bool saved = !strips.empty() && stage.screenshot(options.output);
    for (const std::string& line : stage.log()) std::fprintf(stderr, "%s\n", line.c_str());
    // A picture that was saved still ends in exit code 1 if the stage has noted problems. With no
    // strips at all, nothing is drawn or saved, and the code is 1 too.
    return saved && stage.problems().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws layouts, and strips of frames of animations and particle effects, into a PNG.");
    app.add_option("files", options.files, "Asset paths, such as Animation/pet/BB01/BBTX01.ExportJson")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG to write")->required();
    app.add_option("--cell", options.cell, "Width and height of a frame in pixels (200 200)");
    // At least one frame is needed, because the age of a frame is worked out by dividing by this
    // number.
    app.add_option("--frames", options.frames, "Frames in a strip (8)")->check(CLI::Range(1, 40));
    app.add_option("--scale", options.scale, "Pixels to a design unit (1)");
    app.add_option("--movement", options.movement, "Only the movement with this index");
    app.add_option("--seconds", options.seconds, "How long particles and layouts run (1.2)");
    app.add_option("--background", options.background, "#rrggbb");
    CLI11_PARSE(app, argc, argv);
    return preview(options);
}
