/*
 * Ties the enumeration keys for tags, layers and statistics to the texts they stand for. Tags and
 * layers go through maps; statistics go through an array indexed by the enumerator's number.
 */
#include "game/core/LiteralKeys.h"

#include "engine/scene/Layers.h"

std::map<Tag::Key, std::string> Tag::Items = {
    {Key::Player, "Player"},
    {Key::Friend, "Friend"},
    {Key::Enemy, "Enemy"},
    {Key::CritZone, "CritZone"},
    {Key::OutOfMapWarningCollider, "outOfMapWarningCol"},
    {Key::OutOfMapCollider, "outOfMapCol"},
    {Key::IgnoreMaterial, "IgnoreMaterial"},
    {Key::IgnoreCameraCollision, "IgnoreCameraCollision"},
};

std::map<Layer::Key, std::string> Layer::Items = {
    {Key::Default, "Default"},
    {Key::Player, "Player"},
    {Key::Friend, "Friend"},
    {Key::Enemy, "Enemy"},
    {Key::Bonus, "Bonus"},
    {Key::Terrain, "Terrain"},
    {Key::Water, "Water"},
    {Key::ParallelWorld, "ParallelWorld"},
    {Key::TankBumper, "TankBumper"},
    {Key::OutOfMap, "OutOfMap"},
    {Key::IgnoreRaycast, "Ignore Raycast"},
};

// Throws std::out_of_range for a key without an entry in Items, so a new key needs its row there.
int Layer::NumberOf(Key key)
{
    return Layers::Find(Items.at(key));
}

std::string StatisticType::GetKey(StatisticKey type)
{
    // Must follow the order of StatisticKey: Kills has number 2 and so gives "kl".
    constexpr const char* TYPE_TO_KEY[] = {"hl", "sc", "kl", "dt", "ex", "at", "rf", "sp", "mar", "rg", "sh", "tdr"};
    return ItemAt(TYPE_TO_KEY, EnumNumber(type));
}
