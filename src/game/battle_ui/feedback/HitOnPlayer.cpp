/*
 * Picks the hits on the player out of the damage events and turns arrows. Read gives nothing for
 * other victims or while the player has no unit; the attacker it gives may be empty.
 */
#include "game/battle_ui/feedback/HitOnPlayer.h"

#include "game/battle/BattleController.h"
#include "game/core/events/EventInfo.h"
#include "game/units/core/VehicleController.h"

namespace {

// The order is that of the items in the event, so it must match the sender's.
enum Item { VICTIM, DAMAGE, ATTACKER, SHELL_TYPE, POSITION, INVULNERABLE };

} // namespace

std::optional<HitOnPlayer> HitOnPlayer::Read(const EventInfo_U& hit)
{
    if (!BattleController::MyVehicle() || hit[VICTIM].As<int>() != BattleController::MyPlayerId())
        return std::nullopt;

    return HitOnPlayer{hit[DAMAGE].As<int>(), BattleController::FindVehicle(hit[ATTACKER].As<int>()),
                       hit[INVULNERABLE].As<bool>()};
}

void PointUpAlong(SceneObject& object, Vector2 direction)
{
    // The angle counts from up, so (1, 0) gives -90 degrees, a turn to the right.
    object.SetRotation(AngleAxis(glm::degrees(std::atan2(-direction.x, direction.y)), Axis::FORWARD));
}
