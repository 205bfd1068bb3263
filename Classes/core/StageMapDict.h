#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace table {
class Row;
}

namespace tinyxml2 {
class XMLElement;
}

/// What a level is made of: its bricks, its clock, its stars and its goal.
struct StageMapInfo {
    int id = 0;
    /// The brick list, cut at ';'. What follows the last ';' is a piece too, and is no brick.
    std::vector<std::string> rows;
    /// The same in numbers. Every entry but the last has column, row, brick code and prop (-1 for none).
    std::vector<std::vector<int>> grid;
    int rowCount = 0;
    int starScore1 = 0;
    int starScore2 = 0;
    int starScore3 = 0;
    /// Brick type to count. They are the goal when there is neither a score goal nor a goal picture.
    std::map<int, int> endTermTargets;
    int endTermScore = 0;  ///< -1 for none.
    int endTermPicture = 0;
    int time = 0;  ///< In seconds.

    /// Empty outside the list.
    std::vector<int> getSingleGridData(int index) const;
};

/// The stages of xml/stage000.xml. A malformed one is logged and left out.
class StageMapDict {
public:
    /// Null while the file cannot be loaded.
    static StageMapDict* getInstance();

    /// Null for a level that the table lacks.
    const StageMapInfo* getStageMapInfos(int id) const;

private:
    static StageMapDict* loadInst();
    void loadInfos(const tinyxml2::XMLElement* root);
    static std::vector<std::string> parse(std::string_view text, std::string_view delimiter);
    /// The whole numbers of each piece, between commas. The row reports one that does not fit an int.
    static std::vector<std::vector<int>> parseToInt(const std::vector<std::string>& pieces,
                                                    const table::Row& row, const char* attribute);
    /// Each reads its attribute of the row, and is false for a text that is missing or malformed.
    static bool parseBricks(const table::Row& row, StageMapInfo& info);
    static bool parseStarScores(const table::Row& row, StageMapInfo& info);
    static bool parseEndTerm(const table::Row& row, StageMapInfo& info);

    static std::unique_ptr<StageMapDict> m_dict;
    std::map<int, StageMapInfo> stages_;
};
