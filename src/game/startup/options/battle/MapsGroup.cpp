/*
 * Reads the list of maps, one record for each entry.
 */
#include "game/startup/options/battle/MapsGroup.h"

#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

void MapsGroup::Read(const JsonPrefs& section)
{
    // The section's own data is the list. A null entry still becomes a record, while a number or a
    // text throws ValueError.
    MapsList = SectionLists::Records<MapsInfoCommon>(section.Data(), Entries::ObjectsOrNull);
}

MapsInfoCommon::MapsInfoCommon(const JsonPrefs& map)
    : IsEnabled(map.ValueBool("isEnabled")),
      IsTutorialMap(map.ValueBool("tutorMap")),
      MapLevel(map.ValueInt("mapLevel")),
      MapId(map.ValueInt("mapId")),
      FuelRequired(map.ValueInt("fuelRequired"))
{
}
