#pragma once

#include "game/customisation/bodykits/Bodykit.h"

class DecalInEditor;

/// A soldier's weapon. The studio's other games have stickers in its place, hence the name.
class Decal : public Bodykit {
public:
    static constexpr int VICTORY_DAY_STICKER_ID_DEFAULT = 11;
    static constexpr const char* PREFS_DECAL_PREFIX = "recentlyUnblockedDecal";

    explicit Decal(const DecalInEditor& source);

    /// The holiday's item, which bots never get.
    bool IsForVictoryDay() const { return id == VICTORY_DAY_STICKER_ID_DEFAULT; }
    void SetIsUnblockedRecently(bool recently) override { StoreUnblockedFlag(PREFS_DECAL_PREFIX, recently); }
};
