#include "game/startup/options/offers/KitsGroup.h"

#include "game/bank/kits/records/BaseKitModelCommon.h"
#include "game/bank/kits/records/KitFactory.h"
#include "game/startup/GameData.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

namespace {

void ParseKeyAddToDict(std::string_view key, KitsType kitsType, const JsonPrefs& section, KitsGroup::KitsByType& kits)
{
    for (const auto& [name, dictionary] : section.Data()[key].Entries()) {
        const auto kit = BankKits::Factory::Get(kitsType, name, dictionary);
        if (!kit)
            continue;
        if (!dictionary.Has("itemId"))
            throw ValueError(fmt::format("The kit '{}' has no 'itemId'", name));
        kits[kitsType].Add(kit->ItemID(), kit);
    }
}

KitsGroup::KitsByType GetDictionaryOrEmpty(const JsonPrefs& section)
{
    KitsGroup::KitsByType kits;
    ParseKeyAddToDict("Newbie", KitsType::Newbie, section, kits);
    ParseKeyAddToDict("Pro", KitsType::Pro, section, kits);
    return kits;
}

KitsGroup::BaseKitList GetBaseKitsListOrEmpty(const Value& list, double now)
{
    KitsGroup::BaseKitList kits;
    for (const Value& entry : list.Items()) {
        SectionLists::Check(entry, Entries::ObjectsOrNull);
        if (entry.Count() == 0)
            continue;
        const auto kit = std::make_shared<BaseKitModelCommon>();
        kit->RefreshData(entry, now);
        kits.push_back(kit);
    }
    return kits;
}

} // namespace

void KitsGroup::Read(const JsonPrefs& section)
{
    NewbieKitsAfterBattleShowingRate = section.ValueInt("kitsAfterBattleShowingRate");
    OffersCooldown = section.ValueInt("offersCooldown");
    OffersCycle = section.ValueInt("offersCycle");
    NewbieDuration = section.ValueInt("newbieDuration");
    NewbieCooldown = section.ValueInt("newbieCooldown");
    BankKits = GetDictionaryOrEmpty(section);
    BaseKits = GetBaseKitsListOrEmpty(section.Value("Base"), readingTime);
}

void KitsGroup::PrepareReading()
{
    readingTime = GameData::CorrectedCurrentTimeStamp();
}
