#pragma once

/// A cell of the bots' influence map, and a strength in it.
struct InfluenceData {
    int x = 0;
    int y = 0; ///< Along the world's z.
    float d = 1;
};
