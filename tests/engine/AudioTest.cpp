/*
 * Plays sounds through the engine's audio device and judges them by what SDL wrote to a file or by
 * what the engine logged. openWithDriver chooses the SDL driver through the environment and opens
 * the device. With the disk driver, peakHeard reads the written samples back until the sound has
 * ended; the tests with other drivers look at the log instead.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/io/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RealTime.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The sound device is a file of 16-bit samples.
class SoundDevice : public harness::EngineTest {
protected:
    std::unique_ptr<Audio> openWithDriver(const char* driver) {
        // SDL reads these variables when its audio starts, so they must be set before the device
        // opens.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder + "/heard.raw").c_str(), 1);
        return openAudioDevice();
    }

    /// Adds a WAV file: a quarter of a second in which every sample is 0x2020.
    void addHum(const std::string& name) {
        const char header[] =
            "RIFF\x24\xac\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data\0\xac\0\0";
        // The literal's closing zero is left off, since it would become the first data byte and
        // shift every sample. The 0xac00 bytes last 44032 / 176400 of a second.
        stage.overrideAsset(name, std::string(header, sizeof header - 1) + std::string(0xac00, '\x20'));
    }

    /// Waits until something has sounded and died away, and returns its loudest sample.
    int peakHeard() {
        int peak = 0;
        EXPECT_TRUE(harness::eventually([&] {
            const std::string bytes = Files({folder}, folder).read("heard.raw").value_or("");
            std::vector<std::int16_t> samples(bytes.size() / 2);
            if (samples.empty()) return false;
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
            peak = std::ranges::max(samples);
            // A zero at the end alone would also match the silence before the sound, hence the
            // peak above 0.
            return peak > 0 && samples.back() == 0;
        }));
        return peak;
    }

    const std::string folder = stage.scratchFolder();
};

TEST_F(SoundDevice, DoesNotPileUpCopiesOfAnEffect) {
    addHum("hum.wav");
    const auto device = openWithDriver("disk");
    for (int i = 0; i < 12; ++i) device->playEffect("hum.wav");
    // Twelve full copies would add up to the 16-bit limit of 32767, well over this bound of 24672.
    EXPECT_LT(peakHeard(), 3 * 0x2020);
}

TEST_F(SoundDevice, PlaysMusicAtItsVolume) {
    addHum("hum.wav");
    const auto device = openWithDriver("disk");
    device->setMusicVolume(0.5f);
    // A pause before anything plays must not silence the music started next, or peakHeard would
    // wait in vain.
    device->pauseMusic();
    device->playMusic("hum.wav", false);
    EXPECT_LE(peakHeard(), 0x2020 / 2);
}

TEST_F(SoundDevice, ReportsEachBadSoundOnce) {
    stage.overrideAsset("bad.ogg", "OggS but no more");
    stage.expectProblem(".ogg");
    auto device = openWithDriver("dummy");
    for (const char* sound : {"missing.ogg", "bad.ogg"}) {
        device->playEffect(sound);
        device->playEffect(sound);
        device->playMusic(sound, true);
    }
    device.reset();
    EXPECT_THAT(stage.log(), testing::ElementsAre(HasSubstr("missing.ogg"), HasSubstr("bad.ogg")));
}

TEST_F(SoundDevice, IsSilentWhenThereIsNone) {
    addHum("hum.wav");
    const auto device = openWithDriver("none");
    device->playMusic("hum.wav", true);
    device->playEffect("hum.wav");
    device->pauseEffects();
    EXPECT_THAT(stage.log(), testing::IsEmpty());
}

}  // namespace
