#pragma once

#include <string>
#include <vector>

#include "BakeError.h"

namespace bake {

/// SoX effects and their arguments, with the line that gives them.
struct EffectChain {
    std::vector<std::string> words;
    Location source;
};

struct SoundLayer {
    EffectChain chain;
    std::vector<double> starts;  ///< In seconds.
    bool struck;
};

/// A recipe, or the settings of a score.
struct SoundSource {
    std::filesystem::path file;
    std::vector<SoundLayer> layers = {};  ///< A score has none.
    EffectChain mix = {};
    double loudness = -18;
    double loopSeconds = 0;  ///< 0 if it does not loop.

    bool isScore() const { return file.extension() == ".abc"; }
};

/// Reads and checks a file of content/sound.
SoundSource readSoundSource(const std::filesystem::path& file);

}  // namespace bake
