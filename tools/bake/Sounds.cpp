/*
 * Bakes each source file in a job of its own, by way of the cache. A score is played through
 * abc2midi and FluidSynth, and a recipe is put together from layers that SoX synthesizes. Both
 * give a waveform that goes through the mix effects, is cut to length, set to its loudness and
 * encoded by SoX. The programs pass sound on as raw float files, which carry no header, so rate
 * and channels have to agree at every step.
 */
#include "Sounds.h"

#include <regex>

#include "Jobs.h"
#include "Process.h"
#include "SoundSource.h"
#include "Text.h"
#include "Waveform.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

/// Part of every cache key: change it when the same source should sound different.
constexpr std::string_view kVersion = "sound 1\n";

/// The peak at which a sound enters its mix effects, which clip at 1.
constexpr double kMixPeak = 0.5;

/// FluidSynth leaves a trace of noise even when it plays nothing.
constexpr double kFaintestPeak = 1e-5;

// The left list is taken by value, so a chain of + builds up a new list and leaves its named parts
// as they were.
Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// -R makes noise and dither the same in every bake.
Words sox() {
    return {"sox", "-R", "-V1"};
}

// Goes right before the input, which has no header to tell this. SoX gives its output the same
// rate and channels unless told otherwise.
Words rawFormat(int channels) {
    return {"-r", std::to_string(Waveform::kRate), "-c", std::to_string(channels)};
}

/// abc2midi reports success whatever it finds, so its complaints are read from what it prints.
void writeMidi(const fs::path& score, const fs::path& midi) {
    // "Warning in line-char 12-7 : bad note" yields 12 and "bad note". The place is optional.
    const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *:? *(.*))");
    const std::string printed = runProgram({"abc2midi", fs::absolute(score), "-o", midi}, {score});
    if (std::smatch match; std::regex_search(printed, match, complaint)) {
        throw BakeError({score, match[1].matched ? std::stoi(match[1]) : 1}, trim(match[2].str()));
    }
}

Waveform playScore(const SoundSource& sound, const Cache& cache) {
    const ScratchPath midi = cache.scratch(".mid");
    const ScratchPath samples = cache.scratch(".f32");
    writeMidi(sound.file, midi.path());
    // -n and -i keep FluidSynth from opening a MIDI input and its command shell, and -F makes it
    // render to a file. The raw output is stereo, hence the 2 channels below.
    runProgram(Words{"fluidsynth", "-n", "-i", "-q", "-o", "synth.dynamic-sample-loading=1"} +
                   Words{"-o", "synth.reverb.room-size=0.55", "-r", std::to_string(Waveform::kRate)} +
                   Words{"-T", "raw", "-O", "float", "-F", samples.path(), BAKE_SOUND_BANK, midi.path()},
               {sound.file});
    return Waveform::load(samples.path(), 2);
}

Waveform synthesize(const SoundSource& sound, const Cache& cache) {
    Waveform sum(1);
    for (const SoundLayer& layer : sound.layers) {
        const ScratchPath samples = cache.scratch(".f32");
        runProgram(sox() + rawFormat(1) + Words{"-n", samples.path()} + layer.chain.words,
                   layer.chain.source);
        Waveform wave = Waveform::load(samples.path(), 1);
        // Done before the wave is added, so that each start gets the struck form. The layer is
        // synthesized once however many starts it has.
        if (layer.struck) wave.strike();
        for (const double start : layer.starts) sum.add(wave, start);
    }
    return sum;
}

Waveform applyMix(Waveform wave, const EffectChain& mix, const Cache& cache) {
    const ScratchPath dry = cache.scratch(".f32");
    const ScratchPath wet = cache.scratch(".f32");
    // A peak of 0.25 is doubled to reach 0.5. The peak cannot be zero here, since render has
    // already refused silent sounds.
    wave.amplify(kMixPeak / wave.peak());
    wave.save(dry.path());
    // Two seconds of silence at the end give echoes and reverb room to fade. They must come before
    // the mix effects.
    const Words roomToRing{"pad", "0", "2"};
    runProgram(sox() + rawFormat(wave.channels()) + Words{dry.path(), wet.path()} + roomToRing + mix.words,
               mix.source);
    return Waveform::load(wet.path(), wave.channels());
}

Words encoding(const fs::path& target) {
    // Only with a variable bit rate does SoX note the encoder's padding, which a loop has to skip.
    if (target.extension() == ".mp3") return {"-C", "-3.5"};
    if (target.extension() == ".ogg") return {"-C", "5"};
    // This is for .wav, as readSoundSource lets no fourth format through.
    return {"-b", "16", "-e", "signed-integer"};
}

void render(const SoundSource& sound, const Cache& cache, const fs::path& target) {
    Waveform wave = sound.isScore() ? playScore(sound, cache) : synthesize(sound, cache);
    // Has to come before the mix, which divides by the peak.
    if (wave.peak() < kFaintestPeak) throw BakeError({sound.file}, "the sound is silent");
    if (!sound.mix.words.empty()) wave = applyMix(std::move(wave), sound.mix, cache);
    // The length of a loop is set by its beats, so only other sounds are trimmed.
    if (sound.loopSeconds > 0) {
        wave.foldInto(sound.loopSeconds);
    } else {
        wave.trim();
    }
    // Comes last because mixing, folding and trimming can all change how loud the sound is.
    wave.setLoudness(sound.loudness);

    const ScratchPath samples = cache.scratch(".f32");
    wave.save(samples.path());
    // SoX applies format options to the file that follows them, so the encoding stands right
    // before the target.
    runProgram(sox() + rawFormat(wave.channels()) + Words{samples.path()} + encoding(target) + Words{target},
               {sound.file});
}

void bakeSound(const Bakery& bakery, const fs::path& file) {
    // Read outside the cache lookup, so a faulty source is reported in any case. The file name is
    // part of the key because it decides the format and the kind of source.
    const SoundSource sound = readSoundSource(file);
    const fs::path name = file.stem();
    const fs::path baked = bakery.cache.fetch(
        std::string(kVersion) + file.filename().string() + readFile(file), name.extension().string(),
        [&](const fs::path& target) { render(sound, bakery.cache, target); });
    bakery.output.copy("sound/" + name.string(), baked, {file});
}

}  // namespace

void bakeSounds(const Bakery& bakery) {
    std::vector<Job> jobs;
    for (const fs::path& file : listFiles(bakery.project / "content/sound")) {
        // The path is copied, as the loop variable does not outlive its round.
        jobs.emplace_back([&bakery, file] { bakeSound(bakery, file); });
    }
    runJobs(jobs);
}

}  // namespace bake
