/*
 * Gives storage to the static values that the header only declares; those marked `inline` there
 * have theirs already. Among the shared pointers, some start with an empty list or dictionary and
 * the others start null, so a reader that may run before the options are loaded must know which
 * kind it has. These objects are built in the order below, but in no fixed order against statics
 * of other source files, whose initialisers must not rely on them.
 */
#include "game/startup/hub/OptionsValues.h"

using namespace engine;

std::vector<GameMode> OptionsValues::gameModes;
// Starts without dividers, so GetDivider warns and answers 1 until a loaded table replaces it.
BonusAmounts OptionsValues::bonusAmountsData;
// Null until set, unlike an empty list: test the pointer before walking it.
std::shared_ptr<ValueList> OptionsValues::mapsList;
std::shared_ptr<ValueDictionary> OptionsValues::vehiclesDataStorage;
OrderedMap<int, std::shared_ptr<ConsumableInfo>> OptionsValues::consumableInfos;
OrderedMap<OptionsValues::MiscGameItem, int> OptionsValues::miscBattleItemId;
OrderedMap<int, std::shared_ptr<VehicleEffect>> OptionsValues::botBonusEffects;
Ref<SceneObject> OptionsValues::newYearHat;
std::vector<PriceMultiplier> OptionsValues::priceMultipliers;
// Starts as an empty list, so a loop over it before loading does nothing.
std::shared_ptr<ValueList> OptionsValues::DonateCatalogStorage = std::make_shared<ValueList>();
OrderedMap<std::string, std::shared_ptr<CorvaneProduct>> OptionsValues::productCatalog;
OrderedMap<std::string, int> OptionsValues::vipRenewalOffer;
std::shared_ptr<ValueDictionary> OptionsValues::vipOffers;
// Held by value, so this list can be empty but never null.
ValueList OptionsValues::vipRenewalList;
ValueList OptionsValues::allOffersList;
std::shared_ptr<ValueList> OptionsValues::bankOffersList = std::make_shared<ValueList>();
std::shared_ptr<ValueList> OptionsValues::vehicleOffersList = std::make_shared<ValueList>();
std::shared_ptr<ValueList> OptionsValues::decalOffersList = std::make_shared<ValueList>();
std::shared_ptr<ValueList> OptionsValues::patternOffersList = std::make_shared<ValueList>();
std::shared_ptr<ValueList> OptionsValues::vipsOffersList = std::make_shared<ValueList>();
std::vector<GameOffer> OptionsValues::gamesOffers;
// A day can be present and still have no price: check both the entry and the optional.
OrderedMap<int, std::optional<Price>> OptionsValues::dailyBonusesDict;
std::shared_ptr<JsonPrefs> OptionsValues::tournamentAwardsJSONPrefs;
std::shared_ptr<ValueList> OptionsValues::roulettItems;
std::shared_ptr<ValueDictionary> OptionsValues::questOptionsDict;
std::shared_ptr<ValueDictionary> OptionsValues::socialPrices = std::make_shared<ValueDictionary>();
std::shared_ptr<ValueDictionary> OptionsValues::socialGroups = std::make_shared<ValueDictionary>();
std::shared_ptr<ValueDictionary> OptionsValues::vkImagesAchievements = std::make_shared<ValueDictionary>();
std::shared_ptr<ValueList> OptionsValues::vkImagesLevels = std::make_shared<ValueList>();
std::string OptionsValues::facebookScores;
std::string OptionsValues::pushwooshAppCode;
std::string OptionsValues::pushwooshFCMSenderId;
std::string OptionsValues::pushwooshApiToken;
