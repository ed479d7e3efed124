#pragma once

#include "backend/game_server/Profile.h"

namespace backend::Crews {

/// Whether the options switch the crews on.
bool AreOn(const Call& call);

/// Hires a crew for the unit without charging, as a kit gives it. Refuses an unknown crew or one that does not fit.
void Give(Profile& player, Call& call, int64_t crewId, int64_t unitId);

} // namespace backend::Crews
