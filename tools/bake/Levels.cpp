/*
 * Collects the level files by number, reads each one and writes them all into a single XML table.
 * The table is written only after the last level has been read, so an error in any of them leaves
 * the old one in place.
 */
#include "Levels.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "Level.h"

namespace bake {
namespace {

/// No score goal; whether the goal is the board; the targets.
std::string endTerm(const Level& level) {
    if (level.targets.empty()) return "-1;1;0";
    std::string term = "-1;0;";
    // Targets of 10 bricks of type 3 and 4 of type 12 give "-1;0;3,10|12,4", once the last bar is
    // taken off. The early return above ensures that there is one to take.
    for (const auto& [type, count] : level.targets)
        term += std::to_string(type) + "," + std::to_string(count) + "|";
    term.pop_back();
    return term;
}

std::string describe(int number, const Level& level) {
    const auto [one, two, three] = level.starScores;
    std::ostringstream out;
    out << "  <data id=\"" << number << "\" time=\"" << level.seconds << "\" starScore=\"1," << one << ";2,"
        << two << ";3," << three << "\" endTerm=\"" << endTerm(level) << "\" data=\"";
    for (const Brick& brick : level.bricks) {
        out << brick.column << ',' << brick.row << ',' << brick.type << ',' << brick.prop << ';';
    }
    out << "\"/>\n";
    return out.str();
}

}  // namespace

void bakeLevels(const Bakery& bakery) {
    const fs::path folder = bakery.project / "content/levels";
    std::map<int, fs::path> files;
    for (const fs::path& file : listFiles(folder)) {
        if (file.extension() != ".txt") continue;
        // Reads the leading digits and ignores the rest, so "012.txt" and "12.txt" both mean 12
        // and collide below. A name without them gives 0.
        const int number = std::atoi(file.filename().c_str());
        if (number <= 0) throw BakeError({file}, "a level's file name starts with its number");
        if (const auto [first, isNew] = files.emplace(number, file); !isNew) {
            throw BakeError({file}, first->second.filename().string() + " has the same number");
        }
    }
    std::string table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stages>\n";
    // The map sorts by number, so level 2 comes before level 10 whatever the file names look like.
    for (const auto& [number, file] : files) table += describe(number, readLevel(file));
    bakery.output.write("xml/stage000.xml", table + "</stages>\n", {folder});
}

}  // namespace bake
