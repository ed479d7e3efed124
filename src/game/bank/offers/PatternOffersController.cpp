/*
 * Plugs camouflages into the offer handling inherited from the base controllers by naming the list
 * to read, looking items up in the pattern pool, and creating and filling the offer views. It also
 * writes the text about the free camouflage into a label, which needs an initialized hangar, so
 * the text is written after the hangar's start and again on each language change. Pool lookups may
 * find nothing, and each query here turns that into a neutral answer.
 */
#include "game/bank/offers/PatternOffersController.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/offers/PatternOffer.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/shops/PatternPool.h"
#include "game/hangar/HangarController.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(PatternOffersController);

const std::map<Game, int>& PatternOffersController::FreeVehicleCamos()
{
    static const std::map<Game, int> CAMOS = {{Game::Halvering, 1}, {Game::Lumbrook, 1}, {Game::Tarvik2, 11}};
    return CAMOS;
}

// Clears the flags from the current game before the lookup, so a flagged value finds the entry of
// its plain product: Tarvik2 gives 11. A product without an entry gives 0.
int PatternOffersController::FreeVehicleCamo()
{
    const auto found = FreeVehicleCamos().find(GameData::ClearGameFlags(GameData::CurrentGame()));
    return found == FreeVehicleCamos().end() ? 0 : found->second;
}

void PatternOffersController::Describe(Fields& field)
{
    BodykitOffersController::Describe(field);
    field("lblFreeCamo", lblFreeCamo);
}

void PatternOffersController::OnWake()
{
    instance = this;
    SpecialOffersController::OnWake();
    broker->Receive<OnLanguageChangeMessage>().Subscribe({this, [this] { ShowFreeCamoText(); }});
}

void PatternOffersController::OnDestroy()
{
    SpecialOffersController::OnDestroy();
    // Clears the pointer only if it still names this object, so a controller that woke later keeps
    // its registration.
    if (instance == this)
        instance = nullptr;
}

void PatternOffersController::AfterHangarInitMessageHandler()
{
    SpecialOffersController::AfterHangarInitMessageHandler();
    ShowFreeCamoText();
}

void PatternOffersController::ShowFreeCamoText()
{
    // A language change can arrive before the hangar is initialized. The text is then skipped here
    // and written by AfterHangarInitMessageHandler.
    const Ref<HangarController> hangar = HangarController::Instance();
    if (!lblFreeCamo || !hangar || !hangar->IsInitialized())
        return;
    const int id = FreeVehicleCamo();
    const std::shared_ptr<Pattern> pattern = ShopItemPool<Pattern>::GetItemById(id);
    if (!pattern) {
        Logger::Warning("PatternShop doesn't contain pattern ID " + std::to_string(id));
        return;
    }
    // Damage is scaled from a fraction to per cent, so 0.05 is passed to the text as 5.
    lblFreeCamo->SetText(Localizer::GetText("lblFreeCamo", pattern->Damage() * 100));
}

const std::shared_ptr<engine::ValueList>& PatternOffersController::OffersList() const
{
    return GameData::patternOffersList;
}

// The pointers are copied one by one because a vector of Pattern pointers does not convert to a
// vector of Bodykit pointers. Without a pool the result is empty.
std::vector<std::shared_ptr<Bodykit>> PatternOffersController::ActualItems() const
{
    std::vector<std::shared_ptr<Bodykit>> items;
    if (const Ref<ShopItemPool<Pattern>> pool = ShopItemPool<Pattern>::Instance())
        for (const std::shared_ptr<Pattern>& item : pool->GetActualItems())
            items.push_back(item);
    return items;
}

std::shared_ptr<Bodykit> PatternOffersController::ItemById(int id) const
{
    return ShopItemPool<Pattern>::GetItemById(id);
}

Ref<PatternOffer> PatternOffersController::MakeOffer(Ref<SpecialOfferPrefab>& frame)
{
    return CreateOffer<PatternOffer>(SpecialOfferType::PatternOffer, false, frame);
}

void PatternOffersController::InitializeOffer(const Ref<PatternOffer>& offer, const SpecialOfferData& record,
                                              const Ref<SpecialOfferPrefab>& frame) const
{
    // Initialize clamps the discount, so a record that had none (-1) reaches the view as 0.
    offer->Initialize(record.Id, record.Discount, record.EndTime, frame);
}

bool PatternOffersController::IsOfferedItemIsLocked(int id) const
{
    // A missing pattern or a standard exception is logged and answered with false, so such an item
    // counts as not locked.
    try {
        if (const std::shared_ptr<Pattern> pattern = ShopItemPool<Pattern>::GetItemById(id))
            return pattern->LockCondition();
        Logger::Info(Format("[PatternOffersController] PatternPool.Instance.GetItemById({0}) returned null", id));
    } catch (const std::exception& error) {
        Log::Error(
            Format("[PatternOffersController] Error checking lock condition for pattern {0}: {1}", id, error.what()));
    }
    return false;
}

bool PatternOffersController::IsVipOffer(int id) const
{
    try {
        if (const std::shared_ptr<Pattern> pattern = ShopItemPool<Pattern>::GetItemById(id))
            return pattern->IsForVip();
        Logger::Info(Format("[PatternOffersController] PatternPool.Instance.GetItemById({0}) returned null", id));
    } catch (const std::exception& error) {
        Log::Error(
            Format("[PatternOffersController] Error checking VIP status for pattern {0}: {1}", id, error.what()));
    }
    // Reached when the pattern is missing or the check threw, and PlaceFrame then hides the VIP
    // label.
    return false;
}
