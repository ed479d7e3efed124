/*
 * Implements what patterns and weapons have in common as shop items: lock, price, gains and the
 * flag for a recent unblocking. An item is a copy of its scene component, made once by the
 * constructor, so the catalogue's values have to be in the component by then. Prices depend on the
 * group of the shop's current vehicle. The flag is kept in the preferences, and the derived
 * classes supply the prefix of its key.
 */
#include "game/customisation/bodykits/Bodykit.h"

#include "engine/base/Format.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Sprite.h"
#include "game/customisation/bodykits/BodykitInEditor.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/Shop.h"
#include "game/ui/localisation/Localizer.h"

Bodykit::Bodykit(const BodykitInEditor& source)
    : id(source.id),
      isHidden(source.isHidden),
      isVip(source.isVip),
      isSpecial(source.isSpecial),
      availabilityLevel(source.availabilityLevel),
      lifetime(source.lifetime),
      damageGain(source.damageGain),
      rocketDamageGain(source.rocketDamageGain),
      speedGain(source.speedGain),
      armorGain(source.armorGain),
      rofGain(source.rofGain),
      magazineGain(source.magazineGain),
      reloadGain(source.reloadTimeGain),
      ircmRofGain(source.ircmRofGain),
      description(source.description),
      pricesToGroups(source.pricesToGroups),
      iconSprite(source.Object().Get<Sprite>())
{
}

bool Bodykit::LockCondition() const
{
    // The required level itself is enough: an item for level 5 is locked at 4 and open at 5.
    return ProfileInfo::Instance()->Level() < availabilityLevel;
}

std::optional<Price> Bodykit::Price() const
{
    // Checked first, because the group below is that of the current vehicle.
    if (!Shop::CurrentVehicle)
        return std::nullopt;
    return PriceForGroup(Shop::CurrentVehicleGroup());
}

Price Bodykit::PriceForGroup(int unitGroup) const
{
    // Group 1 is at index 0. The widening to 64 bits comes before the subtraction, so even the
    // lowest `int` cannot overflow and simply counts as out of range.
    return ItemAt(pricesToGroups, std::int64_t{unitGroup} - 1);
}

void Bodykit::SetDiscount(const DiscountInfo&)
{
    // The shop's interface demands this method, but a pattern or weapon has nowhere to keep a
    // discount, so a call is treated as a programming error.
    throw std::logic_error("Patterns and weapons take no discount");
}

float Bodykit::GetParameterValue(UnitParameter parameter) const
{
    // A parameter that no gain belongs to gives 0, so callers can add the result without asking
    // first.
    switch (parameter) {
    case UnitParameter::Armor:
        return armorGain;
    case UnitParameter::Damage:
        return damageGain;
    case UnitParameter::Speed:
        return speedGain;
    case UnitParameter::RoF:
        return rofGain;
    case UnitParameter::RocketDamage:
        return rocketDamageGain;
    case UnitParameter::IRCMRoF:
        return ircmRofGain;
    case UnitParameter::Magazine:
        return magazineGain;
    case UnitParameter::ReloadTime:
        return reloadGain;
    default:
        return 0;
    }
}

std::string Bodykit::IdString() const
{
    // Padded to two digits: 7 gives "07" and 12 gives "12".
    return ToText(id, "D2");
}

int Bodykit::TargetBonus(float value)
{
    return RoundToInt(value);
}

std::string Bodykit::GetBonusesText() const
{
    std::string text;
    // The separator is the first argument of the format. It is empty while the text is empty, so
    // the result neither starts nor ends with a line break.
    const auto addLine = [&](const char* format, auto value, const char* labelKey) {
        text += Format(format, text.empty() ? "" : "\n", value, Localizer::GetText(labelKey));
    };

    // The order here is the order of the lines. Both kinds of damage use the same label.
    const std::pair<float, const char*> roundedGains[] = {{damageGain, "ForDamageGain"},
                                                          {rocketDamageGain, "ForDamageGain"},
                                                          {armorGain, "ForArmorGain"},
                                                          {speedGain, "ForSpeedGain"},
                                                          {rofGain, "ForROFGain"}};
    for (const auto& [gain, labelKey] : roundedGains)
        if (gain > 0)
            addLine(FORMAT_BONUS_1, TargetBonus(gain), labelKey);
    if (magazineGain > 0)
        addLine(FORMAT_BONUS_2, magazineGain, "forMagazineGain");
    if (reloadGain != 0)
        addLine(FORMAT_BONUS_2, reloadGain, "forReloadGain");
    return text;
}

void Bodykit::LoadUnblockedFlag(std::string_view prefix)
{
    // The default of 1 makes an item that was never stored count as recently unblocked. The key is
    // the prefix followed by the plain id, such as "recentlyUnblockedDecal11".
    isUnblockedRecently = Preferences::GetInt(fmt::format("{}{}", prefix, id), 1) == 1;
}

void Bodykit::StoreUnblockedFlag(std::string_view prefix, bool recently)
{
    // The field and the preference change together, so the current object and the next one loaded
    // agree. The prefix must be the one used for loading.
    isUnblockedRecently = recently;
    Preferences::SetInt(fmt::format("{}{}", prefix, id), recently ? 1 : 0);
}
