/*
 * Turns the stage rows of the XML into StageMapInfo records and serves them by id. getInstance
 * turns to loadInst until a load succeeds; from then on it returns the same object without
 * touching the file. Each row passes through parseBricks, parseStarScores and parseEndTerm, which
 * cut its texts at their delimiters and fill one info between them, and it is stored only if all
 * three accept it. Lookups return pointers into the map, so these last no longer than the
 * dictionary.
 */
#include "core/StageMapDict.h"

#include <algorithm>
#include <limits>

#include "core/CommonFunc.h"
#include "core/Singletons.h"
#include "core/TableFile.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kFile = "xml/stage000.xml";
constexpr std::size_t kNumbersPerBrick = 4;
/// The level's clock shows two digits of minutes.
constexpr table::Range kSeconds{0, 99 * 60 + 59};
/// The bricks of a goal are counted down to none.
constexpr table::Range kCount{0, std::numeric_limits<int>::max()};

}  // namespace

std::vector<int> StageMapInfo::getSingleGridData(int index) const {
    const std::vector<int>* numbers = table::at(grid, index);
    return numbers ? *numbers : std::vector<int>();
}

std::unique_ptr<StageMapDict> StageMapDict::m_dict;

StageMapDict* StageMapDict::getInstance() {
    return m_dict ? m_dict.get() : loadInst();
}

StageMapDict* StageMapDict::loadInst() {
    tinyxml2::XMLDocument doc;
    // The file is loaded before the slot is filled, so a failure leaves m_dict null and the next
    // getInstance tries again.
    if (!CommonFunc::loadInnerDictFile(doc, kFile)) return nullptr;
    StageMapDict* dict = singletons::lazily(m_dict);
    dict->loadInfos(doc.RootElement());
    return dict;
}

const StageMapInfo* StageMapDict::getStageMapInfos(int id) const {
    return table::find(stages_, id);
}

void StageMapDict::loadInfos(const tinyxml2::XMLElement* root) {
    stages_.clear();
    table::forEachChild(root, kFile, "data", [this](const table::Row& row) {
        StageMapInfo info;
        info.id = row.number("id");
        info.time = row.number("time", kSeconds);
        if (parseBricks(row, info) && parseStarScores(row, info) && parseEndTerm(row, info)) {
            // Assignment lets a later row with the same id replace an earlier one.
            stages_[info.id] = info;
        } else {
            engine::logError("stage %d is malformed and is skipped", info.id);
        }
    });
}

std::vector<std::string> StageMapDict::parse(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    CommonFunc::split(pieces, text, delimiter);
    return pieces;
}

std::vector<std::vector<int>> StageMapDict::parseToInt(const std::vector<std::string>& pieces,
                                                       const table::Row& row, const char* attribute) {
    std::vector<std::vector<int>> result;
    for (const std::string& piece : pieces) {
        std::vector<int>& numbers = result.emplace_back();
        for (const std::string& number : parse(piece, ","))
            numbers.push_back(row.numberIn(number, attribute));
    }
    return result;
}

bool StageMapDict::parseBricks(const table::Row& row, StageMapInfo& info) {
    const char* text = row.element().Attribute("data");
    if (!text) return false;
    info.rows = parse(text, ";");
    info.grid = parseToInt(info.rows, row, "data");
    info.rowCount = static_cast<int>(info.rows.size());
    // The last entry is exempt because it is what follows the final ';'. With "0,0,1,-1;1,0,1,-1;"
    // there are two bricks, yet rowCount is 3.
    return std::all_of(info.grid.begin(), info.grid.end() - 1,
                       [](const std::vector<int>& brick) { return brick.size() >= kNumbersPerBrick; });
}

bool StageMapDict::parseStarScores(const table::Row& row, StageMapInfo& info) {
    const char* text = row.element().Attribute("starScore");
    if (!text) return false;
    const auto pairs = parseToInt(parse(text, ";"), row, "starScore");
    if (pairs.size() < 3 || pairs[0].size() < 2 || pairs[1].size() < 2 || pairs[2].size() < 2) return false;
    // Only the second number of each pair is kept: "1,500;2,900;3,1500" gives 500, 900 and 1500.
    info.starScore1 = pairs[0][1];
    info.starScore2 = pairs[1][1];
    info.starScore3 = pairs[2][1];
    return true;
}

bool StageMapDict::parseEndTerm(const table::Row& row, StageMapInfo& info) {
    const char* text = row.element().Attribute("endTerm");
    if (!text) return false;
    const auto parts = parse(text, ";");
    if (parts.size() < 3) return false;
    info.endTermScore = row.numberIn(parts[0], "endTerm");
    info.endTermPicture = row.numberIn(parts[1], "endTerm");
    // For "-1;0;3,10|5,-2" the score is -1, the picture 0 and the targets are 3 to 10 and 5 to 0,
    // since hold raises the -2. A target without exactly two numbers is passed over and does not
    // fail the row.
    for (const std::vector<int>& target : parseToInt(parse(parts[2], "|"), row, "endTerm")) {
        if (target.size() == 2) info.endTermTargets[target[0]] = row.hold("endTerm", target[1], kCount);
    }
    return true;
}
