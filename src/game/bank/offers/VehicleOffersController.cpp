/*
 * Builds and keeps the discount offers for vehicles, and looks after the label and the bank lots
 * of the free vehicle. ParseOffers filters and sorts the list held by GameData, makes a view for
 * each record that passes and stores it by vehicle id; the sale queries then read that table. The
 * unit shop's cells have to exist before parsing, because a view without a cell is not kept.
 * Ownership is asked from the profile at each query, so a vehicle bought later stops counting as
 * on sale without a new parse.
 */
#include "game/bank/offers/VehicleOffersController.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/Bank.h"
#include "game/bank/offers/VehicleOffer.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehiclePool.h"
#include "game/shop/units/VehicleShop.h"
#include "game/shop/units/VehicleShopItemCell.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/PriceLocalizationAgent.h"

#include <algorithm>

REGISTER_COMPONENT(VehicleOffersController);

namespace {

constexpr const char* FREE_TANK_DETAILS_PAGE = "FreeTankDetails";
constexpr const char* FREE_TANK_GOLD_PRODUCT = "corvane.250_gold";

// A cell counts only when it is not null and already has its shop item, so callers can use
// ShopItem() without a test.
Ref<VehicleShopItemCell> CellOf(int id)
{
    const Ref<VehicleShopItemCell>* cell = VehicleShop::Selectors.Find(id);
    return cell && *cell && (*cell)->ShopItem() ? *cell : nullptr;
}

// Without a profile the answer is false, so until there is one nothing counts as owned.
bool Owns(int id)
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->vehicleUpgrades.Contains(id);
}

} // namespace

const std::map<Game, int>& VehicleOffersController::FreeVehicleIds()
{
    static const std::map<Game, int> IDS = {{Game::Halvering, 0}, {Game::Lumbrook, 0}, {Game::Tarvik2, 6}};
    return IDS;
}

int VehicleOffersController::FreeVehicleId()
{
    // The table is keyed by plain Game values, so the flags are stripped before the search.
    // Tarvik2 gives 6; a game that is not in the table gives 0, just like the two that list 0.
    const auto found = FreeVehicleIds().find(GameData::ClearGameFlags(GameData::CurrentGame()));
    return found == FreeVehicleIds().end() ? 0 : found->second;
}

bool VehicleOffersController::IsOwnFreeVehicle()
{
    return Owns(FreeVehicleId());
}

void VehicleOffersController::ShowFreeVehicleDetails(Ref<Touchable>)
{
    GUIPager::SetActivePage(FREE_TANK_DETAILS_PAGE, false, true);
}

void VehicleOffersController::OnRecieveFreeVehicleClick(const std::string&)
{
    if (const Ref<HangarController> hangar = HangarController::Instance())
        hangar->GoToBank(Bank::Tab::Gold, false, false);
}

void VehicleOffersController::OnCancelRecieveFreeVehicleClick(const std::string&)
{
    GUIPager::Back();
}

void VehicleOffersController::Describe(Fields& field)
{
    SpecialOffersController::Describe(field);
    field("lblFreeTankDetails", lblFreeTankDetails);
}

void VehicleOffersController::OnWake()
{
    instance = this;
    SpecialOffersController::OnWake();
    // The label holds finished text that does not follow later changes, so it is built again when
    // the bank announces itself and when the language changes.
    broker->Receive<BankInitMessage>().Subscribe({this, [this] { ShowFreeTankDetailsText(true); }});
    broker->Receive<OnLanguageChangeMessage>().Subscribe({this, [this] { ShowFreeTankDetailsText(true); }});
    // Ownership can be answered once the profile has arrived. Nothing in this class shows the lots
    // again after they are hidden.
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe({this, [this] {
                                                                         if (IsOwnFreeVehicle())
                                                                             HideFreeVehicleLots();
                                                                     }});
}

void VehicleOffersController::OnDestroy()
{
    SpecialOffersController::OnDestroy();
    // Clears the reference only while it points here, so a controller that woke later keeps its
    // place.
    if (instance == this)
        instance = nullptr;
}

void VehicleOffersController::AfterHangarInitMessageHandler()
{
    SpecialOffersController::AfterHangarInitMessageHandler();
    ShowFreeTankDetailsText(false);
    ShowFreeTankDetailsText(true);
}

void VehicleOffersController::ShowFreeTankDetailsText(bool withPrice)
{
    if (!lblFreeTankDetails)
        return;
    // Without a price the text is filled with a literal "0", and the price agent is not asked.
    const std::string price =
        withPrice ? PriceLocalizationAgent::GetLocalizedString(FREE_TANK_GOLD_PRODUCT, *lblFreeTankDetails) : "0";
    lblFreeTankDetails->SetText(Localizer::GetText("lblFreeTankDetails", price));
}

void VehicleOffersController::HideFreeVehicleLots() const
{
    const Ref<Bank> bank = Bank::Instance();
    if (!bank)
        return;
    // Each lot is switched off together with the transforms of its own panel, gold or silver. A
    // lot that the bank does not have is skipped.
    if (const Ref<SceneObject> gold = Bank::FreeTankGold())
        Bank::SetActiveBankLot(ScrollArea::Above(*gold), bank->goldPanelTransforms, gold, false);
    if (const Ref<SceneObject> silver = Bank::FreeTankSilver())
        Bank::SetActiveBankLot(ScrollArea::Above(*silver), bank->silverPanelTransforms, silver, false);
}

std::vector<Ref<SpecialOffer>> VehicleOffersController::OfferViews() const
{
    std::vector<Ref<SpecialOffer>> views;
    for (const Ref<VehicleOffer>& offer : vehicleOffers.Values())
        views.emplace_back(offer.Get());
    return views;
}

bool VehicleOffersController::AnyItemIsOnSale() const
{
    // This asks for more than LiveOffer does: the vehicle also needs a filled cell in the unit
    // shop. One such offer is enough.
    return std::ranges::any_of(vehicleOffers.Values(), [](const Ref<VehicleOffer>& offer) {
        return offer && offer->Remain() >= 1 && !offer->IsOwned() && CellOf(offer->Id());
    });
}

bool VehicleOffersController::CheckIfItemOnSale(int id) const
{
    return LiveOffer(id) != nullptr;
}

Ref<VehicleOffer> VehicleOffersController::LiveOffer(int id) const
{
    // A bought vehicle's view may still be in the table with time left, so ownership is tested
    // first.
    if (Owns(id))
        return nullptr;
    const Ref<VehicleOffer>* offer = vehicleOffers.Find(id);
    return offer && *offer && (*offer)->Remain() > 0 ? *offer : nullptr;
}

std::optional<Price> VehicleOffersController::GetOfferPrice(const engine::Value& entry) const
{
    // An entry whose item or listed price is missing yields no price, and ParseOffers drops
    // records without one.
    const std::shared_ptr<VehicleInfo> unit = VehiclePool::GetItemById(entry["id"].IntOr(-1));
    const std::optional<Price> listed = unit ? unit->Price() : std::nullopt;
    if (!listed)
        return std::nullopt;
    return OfferPrices::OrderingPrice(*listed, entry["discount"].IntOr(-1));
}

bool VehicleOffersController::IsOfferedItemIsLocked(int id) const
{
    // A missing cell and a caught exception both end in false, so the caller cannot tell "not
    // locked" from "not known". Catching here keeps one failing vehicle from ending the whole
    // parse.
    try {
        if (const Ref<VehicleShopItemCell> cell = CellOf(id))
            return cell->ShopItem()->LockCondition();
        Logger::Warning(
            Format("[VehicleOffersController] VehicleShop.Selectors is null or doesn't contain id {0}", id));
    } catch (const std::exception& error) {
        Log::Error(
            Format("[VehicleOffersController] Error checking lock condition for vehicle {0}: {1}", id, error.what()));
    }
    return false;
}

bool VehicleOffersController::IsVipOffer(int id) const
{
    // Falls back to false in the same way as the lock check: a vehicle whose cell is missing or
    // whose check throws does not count as a VIP offer.
    try {
        if (const Ref<VehicleShopItemCell> cell = CellOf(id))
            return cell->ShopItem()->IsForVip();
        Logger::Info(Format("[VehicleOffersController] VehicleShop.Selectors is null or doesn't contain id {0}", id));
    } catch (const std::exception& error) {
        Log::Error(
            Format("[VehicleOffersController] Error checking VIP status for vehicle {0}: {1}", id, error.what()));
    }
    return false;
}

bool VehicleOffersController::IsSpecialItem(int id) const
{
    // False on a missing cell or an exception means that a locked vehicle gets no exemption in
    // ParseOffers.
    try {
        if (const Ref<VehicleShopItemCell> cell = CellOf(id))
            return cell->ShopItem()->IsSpecial();
        Logger::Info(Format("[VehicleOffersController] VehicleShop.Selectors is null or doesn't contain id {0}", id));
    } catch (const std::exception& error) {
        Log::Error(
            Format("[VehicleOffersController] Error checking special status for vehicle {0}: {1}", id, error.what()));
    }
    return false;
}

void VehicleOffersController::ParseOffers()
{
    if (const std::shared_ptr<engine::ValueList>& list = GameData::vehicleOffersList) {
        vehicleOffers.clear();
        // Gathers the ids that may be offered at all: vehicles of the pool that are not hidden,
        // not special and not owned at this moment.
        std::vector<int> candidates;
        for (const std::shared_ptr<VehicleInfo>& unit : VehiclePool::Items())
            if (unit && !unit->IsHidden() && !unit->IsSpecial() && !Owns(unit->id))
                candidates.push_back(unit->id);

        std::vector<SpecialOfferData> records;
        for (SpecialOfferData& record : GetOffersDataFromList(list.get()))
            if (record.Price && std::ranges::find(candidates, record.Id) != candidates.end())
                records.push_back(std::move(record));
        // Sorting comes before the loop because frames are placed in record order. If two records
        // share an id, the later one is skipped once the earlier one's view is stored.
        SortByPrice(records, true);

        for (const SpecialOfferData& record : records) {
            // The free vehicle gets no discount view: when the current game is Tarvik2, a record
            // with id 6 is passed over. A locked vehicle passes only if its shop item is special.
            if (record.Id == FreeVehicleId() || vehicleOffers.Contains(record.Id) ||
                (IsOfferedItemIsLocked(record.Id) && !IsSpecialItem(record.Id)))
                continue;
            Ref<SpecialOfferPrefab> frame;
            const Ref<VehicleOffer> offer = CreateOffer<VehicleOffer>(SpecialOfferType::VehicleOffer, false, frame);
            if (!offer)
                continue;
            // Initialize hands the view its id and frame, and AttachToCell needs both: the id to
            // find the cell, the frame to hide it on failure. After a false the view has destroyed
            // itself, so it must be neither stored nor placed.
            offer->Initialize(record.Id, record.Discount, record.EndTime, frame);
            if (!offer->AttachToCell())
                continue;
            vehicleOffers.Set(record.Id, offer);
            PlaceFrame(frame, record.Id, true);
        }
        // Refreshes once, after the loop, when the table holds all the views that OfferViews can
        // hand out.
        RefreshOffers();
    }
    // Set even when there was no list, in which case the earlier offers stay in the table.
    initialized = true;
}
