/*
 * Turns one reward of a kit into the picture name, caption and value text that the page shows. The
 * base class keeps the shared data and caches the picture name, while each kind works out its own
 * through GetSpriteName. Money takes the nearest lot's picture, VIP searches its collection's
 * sheet, and the other kinds start from the catalogue id held as the value. Data that cannot be
 * found mostly leads to an empty string, not to an error.
 */
#include "game/bank/kits/rewards/RewardContainer.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/Engine.h"
#include "game/bank/kits/rewards/NearestLot.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/core/json/Conversion.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/MiscTools.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/ui/localisation/Localizer.h"

namespace {

// Null when the manager or its data is not there, so callers need a single check for every way a
// crew can be absent.
std::shared_ptr<CrewInfo> CrewOf(int id)
{
    const Ref<CrewsManager> crews = CrewsManager::Instance();
    const std::shared_ptr<CrewsGroup> group = crews ? crews->Data() : nullptr;
    return group ? group->Item(id) : nullptr;
}

/// The name of the catalogue icon's picture, or else the item's own id, which names the same picture.
template <class Item>
std::string IconNameOf(int id)
{
    const std::shared_ptr<Item> item = ShopItemPool<Item>::GetItemById(id);
    if (!item)
        return {};
    // An icon without a picture name is treated like no icon at all, and the id is used.
    if (const Ref<Sprite>& icon = item->IconSprite(); icon && !icon->PictureName().empty())
        return icon->PictureName();
    return item->IdString();
}

std::string LifetimeText(double hours)
{
    // The lifetime is in hours and may have a fraction: 1.5 hours become 5400 seconds. What is
    // left below a whole second is cut off.
    return Clock::GetTimerString(static_cast<std::int64_t>(hours * RewardContainer::SECONDS_IN_HOUR));
}

} // namespace

// The container is read only here and not kept. Without it the reward starts with no collection,
// and one can be set later.
RewardContainer::RewardContainer(std::string id, int value, SpecialOfferType type,
                                 const SpriteCollectionsContainer* collections)
    : id(std::move(id)), value(value), type(type), spriteCollection(collections ? (*collections)[type] : nullptr)
{
}

void RewardContainer::SetSpriteCollection(std::shared_ptr<const SpriteCollection> collection)
{
    // A picture name that was already worked out is not cleared, so a collection that the name
    // depends on must be set before the first call of SpriteName.
    spriteCollection = std::move(collection);
}

const std::string& RewardContainer::SpriteName()
{
    // An empty name is a result too: the optional tells it from a name not yet asked for, so a
    // failed search is not repeated.
    if (!spriteName)
        spriteName = GetSpriteName();
    return *spriteName;
}

std::optional<int> RewardContainer::ValidValue(const engine::Value& value)
{
    const std::optional<int> number = ConvertValue<int>(value);
    // The smallest accepted value is 1; zero, negative numbers and values that do not convert give
    // none.
    return number && *number >= 1 ? number : std::nullopt;
}

std::string RewardContainer::CaptionOr(std::string_view key, std::string_view fallback)
{
    std::string text = Localizer::GetText(key);
    // Getting the key itself back counts as having no translation, so the player never sees a raw
    // key as a caption.
    return text.empty() || text == key ? std::string(fallback) : text;
}

std::string RewardContainerMoney::GetSpriteName() const
{
    // The two subclasses pass only the gold or the silver type, so everything that is not gold can
    // be taken as silver.
    const auto currency = RewardOfferType() == SpecialOfferType::GoldOffer ? CorvaneProduct::ProductType::Gold
                                                                           : CorvaneProduct::ProductType::Silver;
    return NearestLot::SpriteName(NearestLot::ActiveProducts(currency), Value());
}

std::string RewardContainerMoney::GetFriendlyUserValueString() const
{
    return MiscTools::GetCultureSpecificFormatOfNumber(Value());
}

RewardContainerGold::RewardContainerGold(int value, const SpriteCollectionsContainer* collections)
    : RewardContainerMoney("RewardContainerGold", value, SpecialOfferType::GoldOffer, collections)
{
}

RewardContainerSilver::RewardContainerSilver(int value, const SpriteCollectionsContainer* collections)
    : RewardContainerMoney("RewardContainerSilver", value, SpecialOfferType::SilverOffer, collections)
{
}

RewardContainerVip::RewardContainerVip(int value, const SpriteCollectionsContainer* collections)
    : RewardContainer("RewardContainerVip", value, SpecialOfferType::VipOffer, collections)
{
}

// Takes the first picture in the sheet whose name contains the prefix at any position, not just at
// the start. The number of days plays no part in the choice.
std::string RewardContainerVip::GetSpriteName() const
{
    const std::shared_ptr<const SpriteCollection>& collection = GetSpriteCollection();
    const std::shared_ptr<SpriteSheet> sheet = collection ? collection->Sheet() : nullptr;
    if (!sheet)
        return {};
    for (int index = 0; index < sheet->Count(); ++index)
        if (sheet->At(index).name.find(VIP_SPRITE_PREFIX) != std::string::npos)
            return sheet->At(index).name;
    return {};
}

std::string RewardContainerVip::GetFriendlyUserValueString() const
{
    // The value is a number of days, put in front of the localised unit.
    return Format("{0} {1}", Value(), Localizer::GetText("TimeDays"));
}

// The unit is looked up once, here. If the pool does not give it now, the caption stays empty for
// the life of this object.
RewardContainerVehicle::RewardContainerVehicle(int value, const SpriteCollectionsContainer* collections)
    : RewardContainer("RewardContainerVehicle", value, SpecialOfferType::VehicleOffer, collections),
      vehicle(ShopItemPool<VehicleInfo>::GetItemById(value))
{
}

std::string RewardContainerVehicle::GetCaption() const
{
    return vehicle ? vehicle->Description() : std::string();
}

RewardContainerCamo::RewardContainerCamo(int value, const SpriteCollectionsContainer* collections)
    : RewardContainer("RewardContainerCamo", value, SpecialOfferType::PatternOffer, collections)
{
}

std::string RewardContainerCamo::GetSpriteName() const
{
    return IconNameOf<Pattern>(Value());
}

std::string RewardContainerCamo::GetFriendlyUserValueString() const
{
    const std::shared_ptr<Pattern> pattern = ShopItemPool<Pattern>::GetItemById(Value());
    // The value text is how long the pattern lasts, not its id.
    return pattern ? LifetimeText(pattern->lifetime) : std::string();
}

RewardContainerDecal::RewardContainerDecal(int value, const SpriteCollectionsContainer* collections)
    : RewardContainer("RewardContainerDecal", value, SpecialOfferType::DecalOffer, collections)
{
}

std::string RewardContainerDecal::GetSpriteName() const
{
    return IconNameOf<Decal>(Value());
}

std::string RewardContainerDecal::GetFriendlyUserValueString() const
{
    const std::shared_ptr<Decal> decal = ShopItemPool<Decal>::GetItemById(Value());
    // The lifetime is compared in hours: 9999 still shows a timer, 10000 shows nothing, like a
    // decal that is not found.
    if (!decal || decal->lifetime > MIN_DAYS_FOR_INFINITE_DECAL)
        return {};
    return LifetimeText(decal->lifetime);
}

RewardContainerCrew::RewardContainerCrew(int value, const SpriteCollectionsContainer* collections)
    : RewardContainer("RewardContainerCrew", value, SpecialOfferType::CrewOffer, collections)
{
}

std::string RewardContainerCrew::GetSpriteName() const
{
    const std::shared_ptr<CrewInfo> crew = CrewOf(Value());
    // The picture is named by the fixed prefix followed by the crew's own hangar sprite name.
    return crew ? SPITE_PREFIX_CREW + crew->HangarShopItemSprite() : std::string();
}

std::string RewardContainerCrew::GetFriendlyUserValueString() const
{
    const std::shared_ptr<CrewInfo> crew = CrewOf(Value());
    // A crew that is kept for good has no time to show.
    if (!crew || !crew->IsTemporary())
        return {};
    // The service time already comes in seconds, so it skips the conversion from hours used for
    // patterns and decals.
    return Clock::GetTimerString(CrewsExtensions::GetSecondsServiceTime(*crew));
}
