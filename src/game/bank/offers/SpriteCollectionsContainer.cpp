/*
 * Opens six named sprite collections on waking and serves them through two tables, one keyed by
 * offer type and one by entity type. The names are the fields bound in Describe, so they have to
 * be filled in before OnWake runs. Several keys share one collection, and both tables hold the
 * same shared pointers. A lookup made before OnWake finds empty tables and gives null.
 */
#include "game/bank/offers/SpriteCollectionsContainer.h"

#include "engine/content/Fields.h"
#include "game/bank/offers/SpriteCollection.h"

REGISTER_COMPONENT(SpriteCollectionsContainer);

namespace {

// Goes through find because the map's own subscript would insert an entry for an unknown key and
// cannot be called on a const map.
template <class Key>
std::shared_ptr<const SpriteCollection> Lookup(const std::map<Key, std::shared_ptr<const SpriteCollection>>& table,
                                               Key key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

} // namespace

void SpriteCollectionsContainer::Describe(Fields& field)
{
    field("bankSpriteCollection", bankSpriteCollection);
    field("consumablesSpriteCollection", consumablesSpriteCollection);
    field("crewSpriteCollection", crewSpriteCollection);
    field("decalSpriteCollection", decalSpriteCollection);
    field("patternSpriteCollection", patternSpriteCollection);
    field("tanksSpriteCollection", tanksSpriteCollection);
}

void SpriteCollectionsContainer::OnWake()
{
    instance = this;

    const auto bank = SpriteCollection::Open(bankSpriteCollection);
    const auto consumables = SpriteCollection::Open(consumablesSpriteCollection);
    const auto crew = SpriteCollection::Open(crewSpriteCollection);
    const auto decal = SpriteCollection::Open(decalSpriteCollection);
    const auto pattern = SpriteCollection::Open(patternSpriteCollection);
    const auto tanks = SpriteCollection::Open(tanksSpriteCollection);

    byOfferType = {
        {SpecialOfferType::GoldOffer, bank},   {SpecialOfferType::SilverOffer, bank},
        {SpecialOfferType::VipOffer, bank},    {SpecialOfferType::VehicleOffer, tanks},
        {SpecialOfferType::CrewOffer, crew},   {SpecialOfferType::PatternOffer, pattern},
        {SpecialOfferType::DecalOffer, decal}, {SpecialOfferType::ConsumableOffer, consumables},
    };
    byEntityType = {
        {EntityTypes::money, bank},  {EntityTypes::vip, bank},    {EntityTypes::consumable, consumables},
        {EntityTypes::cam, pattern}, {EntityTypes::decal, decal}, {EntityTypes::consumableKit, decal},
    };
    // Open gives null for an empty name, and those kinds are dropped here, so a stored entry is
    // not null. A folder collection stays even if its path holds nothing, since Open does not
    // check that.
    std::erase_if(byOfferType, [](const auto& entry) { return !entry.second; });
    std::erase_if(byEntityType, [](const auto& entry) { return !entry.second; });
}

void SpriteCollectionsContainer::OnDestroy()
{
    // A container that woke later may have taken the reference over, and it must keep it.
    if (instance == this)
        instance = nullptr;
}

std::shared_ptr<const SpriteCollection> SpriteCollectionsContainer::operator[](SpecialOfferType type) const
{
    return Lookup(byOfferType, type);
}

std::shared_ptr<const SpriteCollection> SpriteCollectionsContainer::operator[](EntityTypes type) const
{
    return Lookup(byEntityType, type);
}
