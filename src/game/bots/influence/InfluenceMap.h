#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/bots/influence/IPropagator.h"

#include <array>
#include <vector>

struct EventInfo_I;

/// Which team holds which part of a map, in cells of one metre: +1 where team 1 stands, -1 for team 0, fading with
/// distance.
class InfluenceMap : public Component {
public:
    void Describe(Fields& field) override;

    /// The first cell stands for the world's x `minWidth` and z `minHeight`.
    void Init(int width, int height, int minWidth, int minHeight);

    int Width() const { return lengthX; }
    int Height() const { return lengthY; }

    /// Beyond the grid, that of the nearest cell.
    float GetValue(int x, int y) const;
    /// Does nothing beyond the grid.
    void SetInfluence(InfluenceData cell, float value);

    /// Spreads the values by one cell.
    void Propagate();

private:
    void OnWake() override;
    void OnInterval();
    void UpdatePropagators();
    void OnTankLeftTheGame(const EventInfo_I& left);
    float StrongestNeighbour(int x, int y) const;
    int IndexOf(int x, int y) const { return y * lengthX + x; }

    float decay = 0.1f;
    float momentum = 0.8f;
    float updateFrequency = 0.2f; ///< In seconds.

    std::array<float, 2> exponents{}; ///< What is left after a straight step, and after a diagonal one.
    OrderedMap<int, Ref<IPropagator>> propagators;
    std::vector<float> influences;
    std::vector<float> influencesBuffer;
    int originX = 0;
    int originY = 0;
    int lengthX = 0;
    int lengthY = 0;
};
