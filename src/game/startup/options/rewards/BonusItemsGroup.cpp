#include "game/startup/options/rewards/BonusItemsGroup.h"

#include "game/core/json/Conversion.h"
#include "game/startup/options/SectionLists.h"

namespace {

std::vector<int> DecorationIds(const JsonPrefs& owner)
{
    std::vector<int> ids;
    for (const Value& entry : owner.Data().At("decorations").AsList()) {
        const std::optional<int> id = entry.IsNull() ? 0 : ConvertValue<int>(entry);
        if (!id)
            throw ValueError(fmt::format("'{}' is no id of a decoration", entry.ToString()));
        ids.push_back(*id);
    }
    return ids;
}

} // namespace

void BonusItemsGroup::Read(const JsonPrefs& section)
{
    FuelBonusValue = section.ValueInt("fuel");
    BonusItemsToPurchase = SectionLists::Texts(section.Value("items"));
    if (section.Contains("tank"))
        UnitBonusContainer = ::UnitBonusContainer(JsonPrefs(section.Value("tank")));
    if (section.Contains("crew"))
        CrewBonusContainer = ::CrewBonusContainer(JsonPrefs(section.Value("crew")));
}

UnitBonusContainer::UnitBonusContainer(const JsonPrefs& unit)
    : TankId(unit.ValueInt("tankId")),
      DecalId(unit.ValueInt("decalId")),
      CamouflageId(unit.ValueInt("camouflageId")),
      UnitDecorationsIDs(DecorationIds(unit)),
      Current(unit.ValueBool("current"))
{
}

CrewBonusContainer::CrewBonusContainer(const JsonPrefs& crew)
    : CrewId(crew.ValueInt("crewId")), CrewDecorationsIDs(DecorationIds(crew))
{
}
