// Loads all that ships through the game's own loaders. The fixtures fail a test on any complaint.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/anim/Skeleton.h"
#include "engine/io/Files.h"
#include "tests/support/Fixtures.h"

using namespace engine;

namespace {

/// The assets below `folder` whose names end like this.
std::vector<std::string> assetsIn(const std::string& folder, std::string_view ending = "") {
    const std::filesystem::path root = ASSET_FOLDER;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string path = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && path.ends_with(ending)) found.push_back(path);
    }
    EXPECT_FALSE(found.empty()) << folder;
    return found;
}

class Content : public harness::EngineTest {
protected:
    static void loadAnimations() {
        for (const std::string& file : assetsIn("Animation")) animations().load(file);
    }
};

TEST_F(Content, EveryPictureDecodes) {
    for (const std::string& name : pictures().names()) EXPECT_TRUE(pictures().find(name).texture) << name;
    // The renderer fetches every live texture: the small copies here, the sharp ones on a larger surface.
    stage.capture();
    stage.framePixels = {1080, 1800};
    stage.startEngine();
    director().setVisibleSize({480, 800});
    for (const std::string& name : pictures().names()) pictures().find(name);
    stage.capture();
}

TEST_F(Content, EveryLayoutAnimationAndParticleFileFindsWhatItNames) {
    loadAnimations();
    for (const std::string& file : assetsIn("Big", ".ExportJson")) {
        if (file != "Big/kit.ExportJson") scene->addChild(layouts().load(file));
    }
    for (const std::string& file : assetsIn("", ".plist")) {
        if (file.starts_with("Big/")) continue;
        Particles* effect = scene->addChild(Particles::create(file));
        EXPECT_TRUE(stage.runUntil([&] { return effect->count() > 0; }, 1s)) << file;
    }
}

TEST_F(Content, EveryMovementShowsSomethingAndMoves) {
    for (const std::string& file : assetsIn("Animation")) {
        const auto skeleton = Skeleton::read(file);
        ASSERT_TRUE(skeleton && !skeleton->movements.empty()) << file;
        for (const Skeleton::Movement& movement : skeleton->movements) {
            std::set<float> looks;
            std::vector<Skeleton::Posed> pose;
            for (int frame = 0; frame <= 23; ++frame) {
                skeleton->pose(&movement, movement.length * static_cast<float>(frame) / 23, pose);
                float look = 0;
                for (const auto& part : pose) {
                    const Vec2 corner = part.transform.apply(part.area().origin());
                    if (part.picture->texture) look += part.opacity * corner.distance({17, 5});
                }
                looks.insert(look);
            }
            EXPECT_GT(looks.size(), 1U) << file << ' ' << movement.name;
        }
    }
}

enum Play { kOnce, kLoop, kEither };

struct Needed {
    std::vector<const char*> animations;
    int index;
    const char* name;  // Null when the code goes by index alone.
    Play play;
    float longerThan = 0;
};

const std::vector<const char*> kRoles = {"juesedongzuo", "jueseTX04", "juse03TX",
                                         "jueseTX05",    "juese02",   "jueseTX06"};
const std::vector<const char*> kPets = {"BBTX01", "BB02TX", "BB03TX", "BB04TX", "BB05TX", "BB06TX"};
const Needed kNeeded[] = {
    {kRoles, 0, nullptr, kLoop},
    {kRoles, 1, "feixing", kLoop},
    {kRoles, 3, nullptr, kEither},
    {kPets, 1, nullptr, kLoop},
    {{"daojudonghua", "SC_jinbi_TX", "shangcheng_tili_TX"}, 5, nullptr, kEither},
    {{"xingxing"}, 0, "daxing", kOnce},
    {{"xingxing"}, 1, "bao01", kOnce},
    {{"xingxing"}, 2, "bao02", kOnce},
    {{"xingxing"}, 3, "bao03", kOnce},
    {{"shenglijiesuan_TX"}, 0, "tu", kOnce},
    {{"shenglijiesuanBAO_TX"}, 0, "bao02", kOnce},
    {{"guoguanBZTX"}, 0, "baozha", kOnce},
    {{"jiguangpao033_TX"}, 0, "jiGuang", kOnce, 1.8f},
    {{"zhadanTX"}, 0, "BoomTX", kOnce, 0.8f},
    {{"UFO-02-TX"}, 0, "daiji", kLoop},
    {{"UFO-02-TX"}, 1, "shou", kOnce},
    {{"UFO-02-TX"}, 2, "fang", kOnce},
    {{"UFO-02-TX"}, 3, nullptr, kLoop},
    {{"yun-TX"}, 0, nullptr, kOnce},
    {{"yun-TX"}, 1, "Animation1_Copy1", kOnce},
    {{"TaiKongRen"}, 1, nullptr, kOnce},
    {{"HeiWuShi", "LiuLianGuai"}, 0, nullptr, kOnce},
};

TEST_F(Content, TheMovementsThatDriveTheGameAreThere) {
    loadAnimations();
    for (const Needed& needed : kNeeded) {
        for (const char* name : needed.animations) {
            SCOPED_TRACE(format("%s %d", name, needed.index));
            const auto skeleton = animations().find(name);
            ASSERT_TRUE(skeleton && needed.index < std::ssize(skeleton->movements));
            const Skeleton::Movement& movement = skeleton->movements[needed.index];
            EXPECT_EQ(movement.name, needed.name ? needed.name : movement.name);
            EXPECT_NE(needed.play, movement.loops ? kOnce : kLoop);
            EXPECT_GT(movement.length, needed.longerThan);
        }
    }
    // A monster stands on the field a while before any movement plays.
    for (const char* name : {"TaiKongRen", "HeiWuShi", "LiuLianGuai"}) {
        std::vector<Skeleton::Posed> pose;
        animations().find(name)->pose(nullptr, 0, pose);
        EXPECT_TRUE(std::ranges::any_of(pose, [](const Skeleton::Posed& part) {
            return part.picture->texture && part.opacity > 0;
        })) << name;
    }
}

TEST_F(Content, EverySoundHasItsFormatAndIsNeitherSilentNorClipped) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << SDL_GetError();
    std::set<std::string> contents;
    for (const std::string& file : assetsIn("sound")) {
        SCOPED_TRACE(file);
        const std::string bytes = files().read(file).value_or("");
        EXPECT_TRUE(contents.insert(bytes).second) << "it is a copy of another";
        EXPECT_EQ(bytes.starts_with("RIFF"), file.ends_with(".wav"));
        EXPECT_EQ(bytes.starts_with("OggS"), file.ends_with(".ogg"));

        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sound(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
            Mix_FreeChunk);
        ASSERT_TRUE(sound) << SDL_GetError();
        int peak = 0;
        for (const int sample :
             std::span(reinterpret_cast<const std::int16_t*>(sound->abuf), sound->alen / 2)) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 32000);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
