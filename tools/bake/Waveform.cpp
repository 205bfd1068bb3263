/*
 * Mixes, shapes and levels sound held as one vector of interleaved samples. Times in seconds go
 * through samplesIn, which yields whole frames times channels and so keeps offsets on a frame's
 * first channel. strike and trim finish with fadeEnds, and setLoudness measures the wave before it
 * scales it with amplify.
 */
#include "Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Files.h"

namespace bake {
namespace {

constexpr double kAttackSeconds = 0.001;
constexpr double kReleaseSeconds = 0.01;
constexpr double kLoudnessSeconds = 0.1;

constexpr double kDecayDecibels = -50;
constexpr double kSilenceDecibels = -54;
/// Leaves room for the overshoot of lossy formats.
constexpr double kCeilingDecibels = -2;

// Works on amplitudes, not power: -20 dB is a factor of 0.1.
double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace

Waveform Waveform::load(const fs::path& file, int channels) {
    const std::string bytes = readFile(file);
    Waveform wave(channels);
    wave.samples_.resize(bytes.size() / sizeof(float));
    // An empty vector may have a null data(), which memcpy must not be given even for zero bytes.
    if (!wave.samples_.empty())
        std::memcpy(wave.samples_.data(), bytes.data(), wave.samples_.size() * sizeof(float));
    return wave;
}

void Waveform::save(const fs::path& file) const {
    writeFile(file, {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
}

void Waveform::add(const Waveform& other, double startSeconds) {
    const size_t start = samplesIn(startSeconds);
    // New samples start at 0, so a gap before `other` is silence. The wave never gets shorter
    // here.
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i];
}

void Waveform::strike() {
    // The whole fall is shared out evenly in decibels: over 1000 samples, each is 0.05 dB below
    // the one before it.
    const double step = amplitude(kDecayDecibels / static_cast<double>(samples_.size()));
    double level = 1;
    for (float& sample : samples_) {
        sample *= static_cast<float>(level);
        level *= step;
    }
    fadeEnds(kAttackSeconds, kAttackSeconds);
}

void Waveform::foldInto(double seconds) {
    std::vector<float> loop(samplesIn(seconds));
    // In a loop of 4 samples, sample 5 is added to sample 1. `seconds` must come to at least one
    // frame, as the modulo divides by the loop's length.
    for (size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
    samples_ = std::move(loop);
}

void Waveform::trim() {
    // Relative to the wave's own peak, so that a quiet sound is cut just like a loud one.
    const double silence = peak() * amplitude(kSilenceDecibels);
    const auto isHeard = [silence](float sample) { return std::abs(sample) > silence; };
    const auto first = std::ranges::find_if(samples_, isHeard) - samples_.begin();
    const auto end = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(), isHeard);
    // The end is rounded up and the start down to whole frames, or the channels would change
    // places. In stereo, 5 and 7 become 4 and 8. Cutting the end first keeps `first` valid.
    samples_.resize(static_cast<size_t>((end + channels_ - 1) / channels_ * channels_));
    // If nothing is heard, `end` is 0 and the wave is already empty.
    if (first < end) samples_.erase(samples_.begin(), samples_.begin() + first / channels_ * channels_);
    fadeEnds(kAttackSeconds, kReleaseSeconds);
}

void Waveform::setLoudness(double decibels) {
    const size_t window = samplesIn(kLoudnessSeconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        // A sample's square leaves as it falls out of the window, so `energy` covers the latest
        // tenth of a second without summing it anew.
        if (i >= window) energy -= samples_[i - window] * samples_[i - window];
        most = std::max(most, energy);
    }
    const double loudness = std::sqrt(most / static_cast<double>(window));
    // The smaller factor wins. If the loudness asks for 2 but a peak of 0.5 allows only about
    // 1.59, the wave grows by 1.59.
    amplify(std::min(amplitude(decibels) / loudness, amplitude(kCeilingDecibels) / peak()));
}

void Waveform::amplify(double factor) {
    for (float& sample : samples_) sample *= static_cast<float>(factor);
}

float Waveform::peak() const {
    float most = 0;
    for (const float sample : samples_) most = std::max(most, std::abs(sample));
    return most;
}

size_t Waveform::samplesIn(double seconds) const {
    // Rounds to frames before multiplying: 0.001 s is 44 frames, thus 88 samples in stereo.
    return static_cast<size_t>(std::lround(seconds * kRate) * channels_);
}

void Waveform::fadeEnds(double inSeconds, double outSeconds) {
    // In a wave shorter than a fade, the ramp shrinks to fit, and the two may overlap.
    const size_t in = std::min(samplesIn(inSeconds), samples_.size());
    const size_t out = std::min(samplesIn(outSeconds), samples_.size());
    for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) {
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

}  // namespace bake
