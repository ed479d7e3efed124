/*
 * Decides who counts as a friend from player ids, teams and clan names, and passes gold and silver
 * pickups on as events. The AreFriends overloads form a chain: ids are resolved to vehicles,
 * vehicles to their TankData, and the overload for records decides by game mode. A null unit is
 * nobody's friend.
 */
#include "game/battle/StaticContainer.h"

#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/MiscTools.h"
#include "game/startup/GameData.h"
#include "game/units/core/TankData.h"
#include "game/units/core/VehicleController.h"

namespace StaticContainer {

bool IsFriendOfItemOwner(const Ref<VehicleController>& victim, const Ref<VehicleController>& owner)
{
    // Without a vehicle of its own, this client gets false for any pair.
    if (!BattleController::MyVehicle() || !victim || !owner)
        return false;
    const bool hasTeams = BattleController::Instance()->BattleMode() != GameMode::Deathmatch;
    // Equal player ids count, so an owner is spared by his own item, whereas AreFriends gives
    // false for a unit and itself.
    return victim->PlayerId() == owner->PlayerId() || (hasTeams && victim->TeamId() == owner->TeamId());
}

bool AreFriends(const Ref<VehicleController>& first, const Ref<VehicleController>& second)
{
    return first && second && first != second && AreFriends(*first->data, *second->data);
}

bool AreFriends(const TankData& first, const TankData& second)
{
    if (&first == &second)
        return false;
    if (GameData::IsMode(GameMode::Team))
        return first.teamId == second.teamId;
    // Two empty clan names are equal, so without the check for empty all clanless players would be
    // friends. Modes other than Team and Deathmatch give false.
    return GameData::IsMode(GameMode::Deathmatch) && !first.clanName.empty() && first.clanName == second.clanName;
}

bool AreFriends(int firstPlayerId, int secondPlayerId)
{
    return firstPlayerId > 0 && secondPlayerId > 0 &&
           AreFriends(BattleController::FindVehicle(firstPlayerId), BattleController::FindVehicle(secondPlayerId));
}

bool AreClanmates(const Ref<VehicleController>& first, const Ref<VehicleController>& second)
{
    return first && second && first != second && !first->data->clanName.empty() &&
           first->data->clanName == second->data->clanName;
}

void TakeGoldBonus(int amount)
{
    Dispatcher::Send(EventId::GoldAcquired, EventInfo_I(amount));
}

void TakeSilverBonus(int amount)
{
    Dispatcher::Send(EventId::SilverAcquired, EventInfo_I(amount));
}

int EnemyLayerMask()
{
    // Worked out on the first call and kept from then on.
    static const int mask = MiscTools::GetLayerMask({Layer::Key::Enemy});
    return mask;
}

int ParallelWorldLayer()
{
    static const int layer = Layer::NumberOf(Layer::Key::ParallelWorld);
    return layer;
}

} // namespace StaticContainer
