/*
 * Keeps a grid of signed team influence that is refreshed on a timer. At each interval living
 * units stamp their cells with -1 or +1, then every cell moves towards its strongest neighbour,
 * weakened by distance. `Init` must run before values are read or set, since it sizes the grid and
 * starts the timer.
 */
#include "game/bots/influence/InfluenceMap.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(InfluenceMap);

void InfluenceMap::Describe(Fields& field)
{
    field("_decay", decay);
    field("_momentum", momentum);
    field("_updateFrequency", updateFrequency);
}

void InfluenceMap::OnWake()
{
    // 1.4142 is the length of a diagonal step. With a decay of 0.1, a straight step keeps about
    // 0.905 and a diagonal one 0.868.
    exponents = {std::exp(-decay), std::exp(-decay * 1.4142f)};
}

void InfluenceMap::Init(int width, int height, int minWidth, int minHeight)
{
    // At least one cell each way, or the upper bound of the clamp in `GetValue` would fall below
    // the lower.
    lengthX = std::max(width, 1);
    lengthY = std::max(height, 1);
    originX = minWidth;
    originY = minHeight;
    influences.assign(static_cast<std::size_t>(lengthX) * lengthY, 0);
    influencesBuffer = influences;
    CallRepeating(updateFrequency, updateFrequency, BIND(OnInterval));
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnTankLeftTheGame));
}

float InfluenceMap::GetValue(int x, int y) const
{
    return influences[IndexOf(std::clamp(x, originX, originX + lengthX - 1) - originX,
                              std::clamp(y, originY, originY + lengthY - 1) - originY)];
}

void InfluenceMap::SetInfluence(InfluenceData cell, float value)
{
    if (cell.x < originX || cell.x >= originX + lengthX || cell.y < originY || cell.y >= originY + lengthY)
        return;
    const int index = IndexOf(cell.x - originX, cell.y - originY);
    // Both grids are written because `Propagate` reads only the buffer and would otherwise
    // overwrite the stamp unseen.
    influences[index] = influencesBuffer[index] = value;
}

void InfluenceMap::OnInterval()
{
    UpdatePropagators();
    if (!propagators.empty())
        Propagate();
}

void InfluenceMap::UpdatePropagators()
{
    if (propagators.size() != BattleController::allVehicles.size()) {
        // `TryAdd` leaves known players as they are, so going through all vehicles again is
        // harmless.
        for (const auto& [playerId, unit] : BattleController::allVehicles)
            propagators.TryAdd(playerId, unit.As<IPropagator>());
    }
    for (const auto& [playerId, unit] : propagators) {
        if (!unit)
            return;
        if (unit->IsAlive())
            SetInfluence(unit->GridPosition(), unit->TeamId() == 0 ? -1 : 1);
    }
}

void InfluenceMap::Propagate()
{
    for (int y = 0; y < lengthY; ++y) {
        for (int x = 0; x < lengthX; ++x)
            influences[IndexOf(x, y)] = Lerp(influencesBuffer[IndexOf(x, y)], StrongestNeighbour(x, y), momentum);
    }
    influencesBuffer = influences;
}

float InfluenceMap::StrongestNeighbour(int x, int y) const
{
    float most = std::numeric_limits<float>::lowest();
    float least = std::numeric_limits<float>::max();
    for (int j = std::max(y - 1, 0); j <= std::min(y + 1, lengthY - 1); ++j) {
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, lengthX - 1); ++i) {
            if (i == x && j == y)
                continue;
            const float value = influencesBuffer[IndexOf(i, j)] * exponents[i != x && j != y ? 1 : 0];
            most = std::max(most, value);
            least = std::min(least, value);
        }
    }
    // The larger magnitude wins and keeps its sign: -0.9 beats 0.5. On a tie the positive value is
    // taken.
    return std::abs(least) > most ? least : most;
}

void InfluenceMap::OnTankLeftTheGame(const EventInfo_I& left)
{
    propagators.Remove(left.int1);
}
