/*
 * Reads a sound's description line by line and checks it as it goes, so that an error can name the
 * line. In a score only marked lines and the tempo matter here, while in a recipe each line that
 * is neither empty nor a comment is a setting. What depends on the whole file, such as the length
 * of a loop, is worked out after the last line.
 */
#include "SoundSource.h"

#include <algorithm>
#include <sstream>

#include "Files.h"
#include "Text.h"

namespace bake {
namespace {

// A % begins a comment in ABC notation. The blank at the end parts the mark from the key.
constexpr std::string_view kScoreSetting = "%%bake ";
constexpr double kLatestStart = 60;

double readNumber(std::string_view text, double least, double most, const Location& where) {
    const auto numbers = parseNumbers(text);
    // Both limits are allowed, and the text must hold exactly one number.
    if (!numbers || numbers->size() != 1 || numbers->front() < least || numbers->front() > most) {
        throw BakeError(where,
                        "expected a number from " + formatNumbers({least}) + " to " + formatNumbers({most}));
    }
    return numbers->front();
}

// "0 0.5: synth 1 sine 440" gives the starts 0 and 0.5 and the words synth, 1, sine and 440.
SoundLayer readLayer(std::string_view text, bool struck, const Location& where) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw BakeError(where, "a layer is its start times, a colon and effects");
    SoundLayer layer{{split(text.substr(colon + 1)), where}, {}, struck};
    for (const std::string& time : split(text.substr(0, colon))) {
        layer.starts.push_back(readNumber(time, 0, kLatestStart, where));
    }
    if (layer.starts.empty()) throw BakeError(where, "a layer needs a start time");
    // Without a length SoX would go on until the disk is full.
    const auto& words = layer.chain.words;
    if (words.size() < 2 || words[0] != "synth")
        throw BakeError(where, "a layer begins with synth and its length");
    // Called only for its check: the length stays in the words as text.
    readNumber(words[1], 0.001, kLatestStart, where);
    return layer;
}

class Reader {
public:
    explicit Reader(const fs::path& file) : sound_{file}, where_{file, 0} {}

    SoundSource read() {
        std::istringstream lines(readFile(sound_.file));
        for (std::string line; std::getline(lines, line);) {
            // Counted before the line is read, so the first line is 1.
            ++where_.line;
            readLine(trim(line));
        }
        if (!sound_.isScore() && sound_.layers.empty())
            throw BakeError({sound_.file}, "a recipe needs a layer");
        // A loop is given in beats, and a change of tempo would leave their length open. 16 beats
        // at Q:120 last 16 * 60 / 120 = 8 seconds.
        if (loopBeats_ > 0) {
            if (tempos_.size() != 1) throw BakeError({sound_.file}, "a loop needs exactly one Q: line");
            sound_.loopSeconds = loopBeats_ * 60 / tempos_.front();
        }
        return sound_;
    }

private:
    void readLine(std::string_view line) {
        if (!sound_.isScore()) {
            if (!line.empty() && !line.starts_with('#')) readSetting(line);
        } else if (line.empty()) {
            throw BakeError(where_, "an empty line would end the tune: put a % on it");
        } else if (line.starts_with(kScoreSetting)) {
            readSetting(line.substr(kScoreSetting.size()));
        } else if (line.starts_with("Q:")) {
            // Cutting after the last colon or equals sign takes 120 from both "Q:120" and
            // "Q:1/4=120".
            tempos_.push_back(readNumber(line.substr(line.find_last_of(":=") + 1), 20, 400, where_));
        }
    }

    void readSetting(std::string_view line) {
        // Without a blank the whole line is the key and the value is empty.
        const size_t blank = std::min(line.find_first_of(" \t"), line.size());
        const std::string key(line.substr(0, blank));
        const std::string_view value = line.substr(blank);
        // A repeated loudness, mix or loop replaces the earlier one, while each strike or hold
        // adds a layer. A key that does not suit the kind of file ends up as unknown.
        if (key == "loudness") {
            sound_.loudness = readNumber(value, -60, 0, where_);
        } else if (key == "mix") {
            sound_.mix = {split(value), where_};
        } else if (key == "loop" && sound_.isScore()) {
            loopBeats_ = readNumber(value, 1, 2000, where_);
        } else if ((key == "strike" || key == "hold") && !sound_.isScore()) {
            sound_.layers.push_back(readLayer(value, key == "strike", where_));
        } else {
            throw BakeError(where_, "unknown setting \"" + key + "\"");
        }
    }

    SoundSource sound_;
    Location where_;
    double loopBeats_ = 0;
    std::vector<double> tempos_;
};

}  // namespace

SoundSource readSoundSource(const fs::path& file) {
    // The name has two endings: "jump.ogg.sox" is a recipe, and its stem "jump.ogg" tells the
    // format to bake.
    const fs::path format = file.stem().extension();
    if ((file.extension() != ".abc" && file.extension() != ".sox") ||
        (format != ".mp3" && format != ".ogg" && format != ".wav")) {
        throw BakeError({file}, "a sound's name ends in .mp3, .ogg or .wav, and then .abc or .sox");
    }
    return Reader(file).read();
}

}  // namespace bake
