/*
 * Picks the record class for a kit from its family first and its key second. The same key can
 * occur in both families, and the family is then kept in the record as its type.
 */
#include "game/bank/kits/records/KitFactory.h"

#include "game/Engine.h"
#include "game/bank/kits/records/KitKinds.h"

std::shared_ptr<KitCommon> BankKits::Factory::Get(KitsType type, const std::string& kitEntity, const Value& dictionary)
{
    if (type == KitsType::Pro) {
        // Both currencies share one class, so the currency has to be passed along; nothing in the
        // record derives it from the key.
        if (kitEntity == "corvane.gold_kit")
            return CreateKit<CurrencyKitCommon>(type, kitEntity, dictionary, PriceCurrency::Gold);
        if (kitEntity == "corvane.silver_kit")
            return CreateKit<CurrencyKitCommon>(type, kitEntity, dictionary, PriceCurrency::Silver);
        if (kitEntity == "corvane.vehicle_next_kit" || kitEntity == "corvane.vehicle_after_next_kit")
            return CreateKit<ProVehicleKitCommon>(type, kitEntity, dictionary);
        if (kitEntity == "corvane.crew_next_kit")
            return CreateKit<ProCrewKitCommon>(type, kitEntity, dictionary);
    } else if (type == KitsType::Newbie) {
        if (kitEntity == "corvane.vip_kit")
            return CreateKit<VIPKitCommon>(type, kitEntity, dictionary);
        if (kitEntity == "corvane.gold_kit")
            return CreateKit<CurrencyKitCommon>(type, kitEntity, dictionary, PriceCurrency::Gold);
        if (kitEntity == "corvane.vehicle_kit")
            return CreateKit<NewbieVehicleKitCommon>(type, kitEntity, dictionary);
        if (kitEntity == "corvane.crew_kit")
            return CreateKit<NewbieCrewKitCommon>(type, kitEntity, dictionary);
    }
    // Reached for a key that the family does not know, such as a silver kit under Newbie, and for
    // other families. Callers get the same null when a known kit fails its validation.
    return nullptr;
}
