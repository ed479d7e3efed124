#pragma once

#include "game/Engine.h"

class VehicleController;
class TankData;
enum class ShellType;

/// Who is whose friend in a battle, and a few values that all units share.
namespace StaticContainer {

/// Whether a thing of `owner` spares `victim`: it spares him and, outside deathmatch, his team.
bool IsFriendOfItemOwner(const Ref<VehicleController>& victim, const Ref<VehicleController>& owner);

/// Team mates, or clan mates in deathmatch. Nobody is his own friend or clan mate.
bool AreFriends(const Ref<VehicleController>& first, const Ref<VehicleController>& second);
bool AreFriends(int firstPlayerId, int secondPlayerId);
/// The same by the units' records, which a device keeps when its owner has gone.
bool AreFriends(const TankData& first, const TankData& second);
bool AreClanmates(const Ref<VehicleController>& first, const Ref<VehicleController>& second);

void TakeGoldBonus(int amount);
void TakeSilverBonus(int amount);
/// Fuel is the server's to credit, so the battle has nothing to do.
inline void TakeFuelBonus() {}

int EnemyLayerMask();
int ParallelWorldLayer();

/// The usual shell.
constexpr ShellType DEFAULT_SHELL_TYPE{};
constexpr ShellType DefaultShellType()
{
    return DEFAULT_SHELL_TYPE;
}

} // namespace StaticContainer
