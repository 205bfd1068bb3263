#include "core/StageMapDict.h"

#include <algorithm>

#include "core/CommonFunc.h"
#include "core/Singletons.h"
#include "core/TableFile.h"
#include "engine/base/Log.h"

namespace {

constexpr std::size_t kNumbersPerBrick = 4;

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
    if (!CommonFunc::loadInnerDictFile(doc, "xml/stage000.xml")) return nullptr;
    StageMapDict* dict = singletons::lazily(m_dict);
    dict->loadInfos(doc.RootElement());
    return dict;
}

const StageMapInfo* StageMapDict::getStageMapInfos(int id) const {
    return table::find(stages_, id);
}

void StageMapDict::loadInfos(const tinyxml2::XMLElement* root) {
    stages_.clear();
    table::forEachChild(root, "data", [this](const table::Row& row) {
        StageMapInfo info;
        info.id = row.IntAttribute("id");
        info.time = row.IntAttribute("time");
        if (parseBricks(row.Attribute("data"), info) && parseStarScores(row.Attribute("starScore"), info) &&
            parseEndTerm(row.Attribute("endTerm"), info)) {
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

std::vector<std::vector<int>> StageMapDict::parseToInt(const std::vector<std::string>& pieces) {
    std::vector<std::vector<int>> result;
    for (const std::string& piece : pieces) {
        std::vector<int>& numbers = result.emplace_back();
        for (const std::string& number : parse(piece, ",")) numbers.push_back(CommonFunc::toInt(number));
    }
    return result;
}

bool StageMapDict::parseBricks(const char* text, StageMapInfo& info) {
    if (!text) return false;
    info.rows = parse(text, ";");
    info.grid = parseToInt(info.rows);
    info.rowCount = static_cast<int>(info.rows.size());
    return std::all_of(info.grid.begin(), info.grid.end() - 1,
                       [](const std::vector<int>& brick) { return brick.size() >= kNumbersPerBrick; });
}

bool StageMapDict::parseStarScores(const char* text, StageMapInfo& info) {
    if (!text) return false;
    const auto pairs = parseToInt(parse(text, ";"));
    if (pairs.size() < 3 || pairs[0].size() < 2 || pairs[1].size() < 2 || pairs[2].size() < 2) return false;
    info.starScore1 = pairs[0][1];
    info.starScore2 = pairs[1][1];
    info.starScore3 = pairs[2][1];
    return true;
}

bool StageMapDict::parseEndTerm(const char* text, StageMapInfo& info) {
    if (!text) return false;
    const auto parts = parse(text, ";");
    if (parts.size() < 3) return false;
    info.endTermScore = CommonFunc::toInt(parts[0]);
    info.endTermPicture = CommonFunc::toInt(parts[1]);
    for (const std::vector<int>& target : parseToInt(parse(parts[2], "|"))) {
        if (target.size() == 2) info.endTermTargets[target[0]] = target[1];
    }
    return true;
}
