/*
 * Simulates and draws particle effects described by shared recipes. The first animate call emits
 * the burst and runs the warm-up; from then on a step moves the living particles, removes the
 * expired ones and emits new ones at the recipe's rate. Random values are drawn once, at a
 * particle's birth, and draw derives size, colour and opacity from the share of life that has
 * passed.
 */
#include "engine/anim/Particles.h"

#include <algorithm>

#include "engine/anim/ParticleRecipe.h"
#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

constexpr float kWarmUpStep = 0.05f;

Color blended(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// With fadeIn 0.2 and fadeOut 0.5, a share of 0.1 gives 0.5 on the way in, and 0.75 gives 0.5 on
// the way out. A fade of 0 is never divided by, because the share stays at or above 0 and below 1.
float fade(const ParticleRecipe& recipe, float shareOfLife) {
    const float in = shareOfLife < recipe.fadeIn ? shareOfLife / recipe.fadeIn : 1;
    const float out = 1 - shareOfLife < recipe.fadeOut ? (1 - shareOfLife) / recipe.fadeOut : 1;
    return std::min(in, out);
}

}  // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipes::find(std::string_view file) {
    auto found = recipes_.find(file);
    // A null from a failed read is stored as well, so the file is not tried again until purge.
    if (found == recipes_.end()) found = recipes_.emplace(file, ParticleRecipe::read(file)).first;
    return found->second;
}

bool Particles::init(std::string_view file) {
    if (!file.empty()) recipe_ = particleRecipes().find(file);
    // Without a recipe the node is not animated, which is why animate and simulate use recipe_
    // unchecked.
    setAnimated(recipe_ != nullptr);
    return true;
}

void Particles::animate(float seconds) {
    if (!std::exchange(started_, true)) {
        // The burst comes before the warm-up so that its particles age along with it. Simulating
        // advances age_, so warm-up time also counts towards the duration.
        emit(recipe_->burst.pick(particleRecipes().random()));
        while (age_ < recipe_->warm) simulate(kWarmUpStep);
    }
    simulate(seconds);
}

void Particles::simulate(float seconds) {
    const ParticleRecipe& recipe = *recipe_;
    // The power makes drag independent of the step length: drag 0.5 keeps half the speed over one
    // second, and two half-second steps keep about 0.707 each.
    const float speedKept = std::pow(1 - recipe.drag, seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, so expired particles free their places and new ones start at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (age_ < recipe.duration) emit(recipe.rate * seconds);
    age_ += seconds;
}

void Particles::emit(float count) {
    const ParticleRecipe& recipe = *recipe_;
    Random& random = particleRecipes().random();
    // Fractions carry over in owed_: a rate of 30 at 60 steps a second adds 0.5 per step, hence
    // one particle every second step.
    for (owed_ += count; owed_ >= 1 && particles_.size() < kCapacity; --owed_) {
        const float angle = radians(recipe.angle.pick(random));
        // Angle 0 points along +y and 90 along +x, hence sine for x. The lower limit on life keeps
        // draw from dividing by zero.
        particles_.push_back({
            .birthplace = recipe.trails ? toWorld({}) : Vec2{},
            .position = {recipe.x.pick(random), recipe.y.pick(random)},
            .velocity = Vec2{std::sin(angle), std::cos(angle)} * recipe.speed.pick(random),
            .age = 0,
            .life = std::max(recipe.life.pick(random), 0.001f),
            .size = recipe.size.pick(random),
            .growth = recipe.grow.pick(random),
            .rotation = recipe.rotation.pick(random),
            .spin = recipe.spin.pick(random),
            .color = recipe.colors[random.below(static_cast<int>(recipe.colors.size()))],
            .picture = random.below(static_cast<int>(recipe.pictures.size())),
        });
    }
    // At full capacity the debt would otherwise pile up and come out as a burst once places are
    // free.
    owed_ = std::min(owed_, 1.0f);
}

void Particles::draw(DrawList& list, const Affine& toWorld, float alpha) {
    for (const Particle& particle : particles_) {
        const ParticleRecipe& recipe = *recipe_;
        const Picture& picture = recipe.pictures[particle.picture];
        if (!picture.texture) continue;

        Affine emitter = toWorld;
        // Replaces only the translation, so particles stay where they were born while the emitter
        // moves on; its current rotation and scale still apply.
        if (recipe.trails) {
            emitter.tx = particle.birthplace.x;
            emitter.ty = particle.birthplace.y;
        }
        const float share = particle.age / particle.life;
        // The size is a width in the node's units: size 16 with growth 2 is 24 at half its life,
        // so a picture 32 wide is scaled by 0.75.
        const float scale = particle.size * std::lerp(1.0f, particle.growth, share) / picture.size.width;
        // The arguments are x then y to match the angles in emit: a velocity of (1, 0) gives 90
        // degrees.
        const float rotation = recipe.pointsAlong
                                   ? degrees(std::atan2(particle.velocity.x, particle.velocity.y))
                                   : particle.rotation;
        const Paint paint{.tint = blended(particle.color, recipe.endColor.value_or(particle.color), share),
                          .alpha = alpha * fade(recipe, share),
                          .additive = recipe.additive};
        list.addPicture(picture, Rect::around({}, picture.size),
                        emitter * Affine::place(particle.position, rotation, {scale, scale}), paint);
    }
}

}  // namespace engine
