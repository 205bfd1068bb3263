/*
 * Turns a particle file into a ParticleRecipe. The file's key-value pairs go into Fields, and the
 * three read functions take out the keys they know, supplying defaults for absent ones. Whatever
 * remains is then logged as not understood. A bad value costs only a log entry and a fallback, but
 * an unreadable file or one without a picture yields null.
 */
#include "engine/anim/ParticleRecipe.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

using Range = ParticleRecipe::Range;

constexpr float kLongestWarmUp = 60;
constexpr float kHighestRate = 10000;

/// Takes the values out of a particle file one by one, so that what is left over is misspelt.
class Fields {
public:
    Fields(PropertyList values, std::string_view file) : values_(std::move(values)), file_(file) {}

    std::string text(const char* key) {
        // Extracting removes the entry, which is how it counts as understood. A missing key and an
        // empty value look the same to the caller.
        const auto entry = values_.extract(key);
        return entry ? entry.mapped() : "";
    }

    bool takeIfEqual(const char* key, std::string_view word) {
        const auto found = values_.find(key);
        // Erased only on a match, so a key with any other word stays behind and is reported with
        // the rest.
        return found != values_.end() && found->second == word && values_.erase(key) > 0;
    }

    Range range(const char* key, Range fallback) {
        const std::string value = text(key);
        if (value.empty()) return fallback;
        const std::size_t dots = value.find("..");
        const auto low = parseNumber(value.substr(0, dots));
        // "10..20" gives 10 and 20. A plain "5" has no dots, so the whole text is parsed once and
        // serves as both ends.
        const auto high = dots == std::string::npos ? low : parseNumber(value.substr(dots + 2));
        if (low && high) return {*low, *high};
        logBadAsset(file_, format("\"%s\" has to be a number or a range", key));
        return fallback;
    }

    // Given a range, it takes the upper end: "1..3" counts as 3.
    float number(const char* key, float fallback) { return range(key, {fallback, fallback}).high; }

    std::vector<Color> colors(const char* key) {
        std::vector<Color> colors;
        const std::string value = text(key);
        for (const std::string_view word : words(value)) {
            const auto color = parseColor(word);
            if (!color) logBadAsset(file_, std::string(word) + " is no colour");
            // An unreadable colour still fills its place with the default, so the other colours
            // keep their share of the random choice.
            colors.push_back(color.value_or(Color{}));
        }
        return colors;
    }

    void complainAboutTheRest() const {
        for (const auto& [key, value] : values_)
            logBadAsset(file_, format("cannot make sense of \"%s\"", key.c_str()));
    }

private:
    PropertyList values_;
    // A view, so the file name has to outlive this object. It does in read, where Fields is a
    // local.
    std::string_view file_;
};

void readLook(Fields& fields, ParticleRecipe& recipe) {
    const std::string names = fields.text("picture");
    for (const std::string_view name : words(names)) recipe.pictures.push_back(pictures().find(name));
    recipe.colors = fields.colors("color");
    // Particles::emit picks an index below the number of colours, so there has to be at least one.
    if (recipe.colors.empty()) recipe.colors.emplace_back();
    // Only the first end colour counts; without one, particles keep their own colour.
    if (const auto end = fields.colors("endColor"); !end.empty()) recipe.endColor = end.front();
    recipe.size = fields.range("size", {16, 16});
    recipe.grow = fields.range("grow", {1, 1});
    recipe.fadeIn = fields.number("fadeIn", 0);
    recipe.fadeOut = fields.number("fadeOut", 0.5f);
    recipe.additive = fields.takeIfEqual("blend", "add");
}

void readEmission(Fields& fields, ParticleRecipe& recipe) {
    recipe.burst = fields.range("burst", {});
    recipe.rate = std::clamp(fields.number("rate", 0), 0.0f, kHighestRate);
    // Without a duration the effect practically never stops emitting.
    recipe.duration = fields.number("duration", std::numeric_limits<float>::max());
    // The warm-up is simulated within a single frame in steps of 0.05 seconds, so 60 seconds
    // already mean about 1200 steps.
    recipe.warm = std::min(fields.number("warm", 0), kLongestWarmUp);
    recipe.life = fields.range("life", {1, 1});
    recipe.trails = fields.takeIfEqual("trail", "yes");
}

void readMotion(Fields& fields, ParticleRecipe& recipe) {
    recipe.x = fields.range("x", {});
    recipe.y = fields.range("y", {});
    recipe.angle = fields.range("angle", {0, 360});
    recipe.speed = fields.range("speed", {});
    recipe.gravity = {fields.number("gravityX", 0), fields.number("gravityY", 0)};
    // Particles::simulate raises 1 - drag to a fractional power. The limit keeps that base above
    // zero; a negative one would give NaN.
    recipe.drag = std::clamp(fields.number("drag", 0), 0.0f, 0.9999f);
    recipe.pointsAlong = fields.takeIfEqual("rotation", "along");
    recipe.rotation = fields.range("rotation", {});
    recipe.spin = fields.range("spin", {});
}

}  // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::read(std::string_view file) {
    auto values = readPropertyList(file);
    if (!values) return nullptr;
    Fields fields(std::move(*values), file);
    const auto recipe = std::make_shared<ParticleRecipe>();
    readLook(fields, *recipe);
    readEmission(fields, *recipe);
    readMotion(fields, *recipe);
    // Has to follow all three readers, or keys they have yet to take would be reported.
    fields.complainAboutTheRest();
    // Emitting picks one of the pictures, so a recipe without any cannot be used.
    if (!recipe->pictures.empty()) return recipe;
    logBadAsset(file, "it names no picture");
    return nullptr;
}

}  // namespace engine
