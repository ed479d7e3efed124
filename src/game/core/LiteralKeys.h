#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <map>
#include <string>

/// The tags that mark objects.
struct Tag {
    NAMED_ENUM(Key, Player, Friend, Enemy, CritZone, OutOfMapWarningCollider, OutOfMapCollider, IgnoreMaterial,
               IgnoreCameraCollision);

    static bool CompareTag(const SceneObject& source, Key tag) { return source.Tag() == Items.at(tag); }

    static std::map<Key, std::string> Items;
};

/// The layers that queries and cameras filter by. A key's value is not the layer's number: that is found by the name.
struct Layer {
    NAMED_ENUM(Key, Default, Player, Friend, Enemy, Bonus, Terrain, Water, ParallelWorld, TankBumper, OutOfMap,
               IgnoreRaycast);

    static int NumberOf(Key key);

    static std::map<Key, std::string> Items;
};

NAMED_ENUM(StatisticKey, Health, Score, Kills, Deaths, Existance, Attack, RoF, Speed, MaxArmor, Regen, Shield,
           DamageRatio);

namespace StatisticType {

/// The short name under which a unit's statistic is shared through the room.
std::string GetKey(StatisticKey type);

} // namespace StatisticType
