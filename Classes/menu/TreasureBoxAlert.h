#pragma once

#include "engine/Engine.h"

struct TreasureBoxInfo;

/// The popup that lists what a chest holds. It only asks for the advertisement; the hub pays.
class TreasureBoxAlert : public engine::Layer {
public:
    /// Its tag among the level map's children.
    static constexpr int kTag = 1314;

    static TreasureBoxAlert* create() { return engine::create<TreasureBoxAlert>(); }
    bool init();

    /// Only a look: the get button checks the stars itself.
    void setCanOpen(bool canOpen);
    void setTreasureInfo(const TreasureBoxInfo* chest);

private:
    void showAmount(const char* name, int amount);
    void showThirdReward();
    void get();
    void close();

    engine::Panel* layout = nullptr;
    const TreasureBoxInfo* info = nullptr;
};
