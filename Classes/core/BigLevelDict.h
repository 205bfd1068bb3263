#pragma once

#include <map>
#include <memory>
#include <string>

/// A chapter.
struct BigLevelConfig {
    int id = 0;
    std::string levelName;  ///< The animation of its planet.
    /// On its map: the way to the next chapter, and the way back.
    float nextPosX = 0;
    float nextPosY = 0;
    float lastPosX = 0;
    float lastPosY = 0;
    int levels = 0;
    int firstLevel = 0;
    int bossHP = 0;
    bool isVisable = false;
    bool isUsable = false;
};

/// The chapters of xml/biglevel.xml, loaded on first use. Their ids count from 1, without gaps.
class BigLevelDict {
public:
    static BigLevelDict* getInstance();
    BigLevelDict() { loadInfos(); }

    /// Null for a chapter that the table lacks.
    const BigLevelConfig* getLevelConfig(int id) const;
    const std::map<int, BigLevelConfig>& getLevelsMap() const { return chapters_; }

private:
    void loadInfos();

    static std::unique_ptr<BigLevelDict> m_bigLeveldict;
    std::map<int, BigLevelConfig> chapters_;
};
