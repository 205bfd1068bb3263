#pragma once

#include <filesystem>
#include <vector>

namespace bake {

/// Sound as interleaved samples, full scale being 1.
class Waveform {
public:
    static constexpr int kRate = 44100;

    explicit Waveform(int channels) : channels_(channels) {}

    /// The files hold bare 32-bit floats.
    static Waveform load(const std::filesystem::path& file, int channels);
    void save(const std::filesystem::path& file) const;

    /// Mixes `other` in, growing as needed.
    void add(const Waveform& other, double startSeconds);

    /// Gives it a sharp attack and an exponential decay over its whole length.
    void strike();

    /// Cuts it to a length and mixes what came after into the start, so that it repeats seamlessly.
    void foldInto(double seconds);

    /// Cuts the silence from both ends and fades them, so that neither clicks.
    void trim();

    /// Brings the loudest tenth of a second to `decibels`, or as near as the peak allows.
    void setLoudness(double decibels);

    void amplify(double factor);
    float peak() const;
    int channels() const { return channels_; }

private:
    size_t samplesIn(double seconds) const;
    void fadeEnds(double inSeconds, double outSeconds);

    int channels_;
    std::vector<float> samples_;
};

}  // namespace bake
