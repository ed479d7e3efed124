#pragma once

#include "game/rewards/entities/Entity.h"
#include "game/rewards/entities/EntityTypes.h"

/// One sector of the wheel as the options describe it: its number from 1, its prize and its colour.
class RoulettItemInfo {
public:
    explicit RoulettItemInfo(const engine::Value& sectorObject);

    int SectorIndex() const { return sector - 1; }

    int sector = 0;
    Entity entity;
    BgColorType bgType = BgColorType::none;
};
