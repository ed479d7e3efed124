/*
 * Fills the offers page from the static list SpecialOfferFrames and keeps its countdowns running.
 * Waking clears that list and builds the template maps; Initialize then sets up the sale button,
 * lays out the frames and hooks the hangar's tick and the scroll area. From then on the tick
 * drives the labels and the check for the end of the sale, while scrolling goes straight to the
 * scroller. RepositionFrames can run on its own whenever the set of active frames changes.
 */
#include "game/bank/offers/SpecialOffersPage.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/offers/BankOffersController.h"
#include "game/bank/offers/CrewOffersController.h"
#include "game/bank/offers/DecalOffersController.h"
#include "game/bank/offers/PatternOffersController.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpecialOffersAligner.h"
#include "game/bank/offers/SpecialOffersScroller.h"
#include "game/bank/offers/SpecialOffersSeparatorPrefab.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/bank/offers/VipOffersController.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(SpecialOffersPage);

Ref<engine::ScrollArea> SpecialOffersPage::ScrollArea()
{
    return instance ? instance->scrollArea : nullptr;
}

// A controller that does not exist is passed over, so with none of the six present the answer is
// false.
bool SpecialOffersPage::IsSaleGoing()
{
    const Ref<SpecialOffersController> all[] = {
        VehicleOffersController::Instance(), CrewOffersController::Instance(),    VipOffersController::Instance(),
        DecalOffersController::Instance(),   PatternOffersController::Instance(), BankOffersController::Instance(),
    };
    return std::ranges::any_of(all, [](const auto& one) { return one && one->AnyItemIsOnSale(); });
}

void SpecialOffersPage::Construct(Ref<IMessageBrokerHangar> hangarBroker)
{
    broker = hangarBroker;
}

void SpecialOffersPage::Describe(Fields& field)
{
    field.Required("lblTimer", lblTimer);
    field("hangarSaleButton", hangarSaleButton);
    field("sprBlackFriday", sprBlackFriday);
    field("lblTimeLimitedSales", lblTimeLimitedSales);
    field("lblHangarRemainsButton", lblHangarRemainsButton);
    field("remainsLayout", remainsLayout);
    field.Required("goldOfferPrefab", goldOfferPrefab);
    field.Required("silverOfferPrefab", silverOfferPrefab);
    field.Required("vipOfferPrefab", vipOfferPrefab);
    field.Required("vehicleOfferPrefab", vehicleOfferPrefab);
    field.Required("patternOfferPrefab", patternOfferPrefab);
    field.Required("decalOfferPrefab", decalOfferPrefab);
    field.Required("crewOfferPrefab", crewOfferPrefab);
    field.Required("consumableOfferPrefab", consumableOfferPrefab);
    field.Required("goldOfferBigPrefab", goldOfferBigPrefab);
    field.Required("silverOfferBigPrefab", silverOfferBigPrefab);
    field.Required("crewOfferBigPrefab", crewOfferBigPrefab);
    field.Required("scrollArea", scrollArea);
    field.Required("offersAligner", offersAligner);
    field.Required("offersScroller", offersScroller);
}

// PrefabFor reads the two maps built here, so no template can be found before the page has woken.
// Only gold, silver and crew offers have a big one.
void SpecialOffersPage::OnWake()
{
    instance = this;
    regular = {{SpecialOfferType::GoldOffer, goldOfferPrefab},
               {SpecialOfferType::SilverOffer, silverOfferPrefab},
               {SpecialOfferType::VipOffer, vipOfferPrefab},
               {SpecialOfferType::VehicleOffer, vehicleOfferPrefab},
               {SpecialOfferType::PatternOffer, patternOfferPrefab},
               {SpecialOfferType::DecalOffer, decalOfferPrefab},
               {SpecialOfferType::CrewOffer, crewOfferPrefab},
               {SpecialOfferType::ConsumableOffer, consumableOfferPrefab}};
    big = {{SpecialOfferType::GoldOffer, goldOfferBigPrefab},
           {SpecialOfferType::SilverOffer, silverOfferBigPrefab},
           {SpecialOfferType::CrewOffer, crewOfferBigPrefab}};
    // The list is static and outlives a page, so frames left from an earlier one are dropped.
    // Frames must be added after this point to be laid out.
    SpecialOfferFrames.clear();
    broker->Receive<RightPanelButtonsMessage>().Subscribe(BIND(OnRightPanelButton));
}

// The tick event is static and outlives the page, so a handler left on it would be called on a
// destroyed object.
void SpecialOffersPage::OnDestroy()
{
    HangarController::OnTimerTick -= BIND(UpdateTimer);
    HangarController::OnTimerTick -= BIND(UpdateHangarButtonTimer);
    HangarController::OnTimerTick -= BIND(CheckEndOfSales);
    if (scrollArea && offersScroller)
        scrollArea->changed -= {offersScroller.Get(), &SpecialOffersScroller::OnScrollContentArea};
    // Cleared only while it still points here: if another page has already woken, its entry stays.
    if (instance == this)
        instance = nullptr;
}

void SpecialOffersPage::OnRightPanelButton(const RightPanelButtonsMessage& message)
{
    if (message.button == RightPanelButtonsMessage::ButtonType::btnSale)
        OpenSpecialOffersPage();
}

// A vehicle offer asked for as big gets the regular vehicle template, as does a kind whose big
// entry is null.
Ref<SpecialOfferPrefab> SpecialOffersPage::PrefabFor(SpecialOfferType type, bool isBig) const
{
    if (isBig)
        if (const auto found = big.find(type); found != big.end() && found->second)
            return found->second;
    const auto found = regular.find(type);
    return found == regular.end() ? nullptr : found->second;
}

// With no frames the button is hidden and nothing else is touched: no layout, no tab chosen, no
// handler added.
void SpecialOffersPage::Initialize()
{
    InitHangarSaleButton(!SpecialOfferFrames.empty());
    if (SpecialOfferFrames.empty())
        return;
    RepositionFrames();
    // Comes after the layout, which decides which tabs show; the first of those is then selected.
    offersScroller->ToggleToActiveOfferButton(true);

    // Each handler is taken off before it is added, so calling Initialize again does not make it
    // run twice per tick.
    HangarController::OnTimerTick -= BIND(UpdateTimer);
    HangarController::OnTimerTick += BIND(UpdateTimer);
    HangarController::OnTimerTick -= BIND(CheckEndOfSales);
    HangarController::OnTimerTick += BIND(CheckEndOfSales);
    const Delegate<Ref<engine::ScrollArea>> onScroll{offersScroller.Get(), &SpecialOffersScroller::OnScrollContentArea};
    scrollArea->changed -= onScroll;
    scrollArea->changed += onScroll;
}

// Without a button object nothing here runs, the button's countdown included. On Black Friday its
// own sprite replaces the sale label and the remaining time, so no countdown is hooked.
void SpecialOffersPage::InitHangarSaleButton(bool show)
{
    if (!hangarSaleButton)
        return;
    hangarSaleButton->SetActive(show);
    if (!show)
        return;
    const bool blackFriday = GameData::isBlackFriday;
    if (sprBlackFriday)
        sprBlackFriday->Object().SetActive(blackFriday);
    if (lblTimeLimitedSales)
        lblTimeLimitedSales->Object().SetActive(!blackFriday);
    if (remainsLayout)
        remainsLayout->SetActive(!blackFriday);
    if (!blackFriday && !SpecialOfferFrames.empty()) {
        HangarController::OnTimerTick -= BIND(UpdateHangarButtonTimer);
        HangarController::OnTimerTick += BIND(UpdateHangarButtonTimer);
        // Fills the label at once instead of leaving it stale until the next tick; the argument is
        // ignored.
        UpdateHangarButtonTimer(0);
    }
}

// The fraction is cut toward zero: an end at 1000 and a clock at 990.4 leave 9.6, returned as 9.
// After the end the result turns negative.
std::int64_t SpecialOffersPage::SecondsToEnd()
{
    return static_cast<std::int64_t>(static_cast<double>(GameData::offersEndTime) -
                                     GameData::CorrectedCurrentTimeStamp());
}

void SpecialOffersPage::UpdateTimer(double)
{
    lblTimer->SetText(Clock::GetTimerString(SecondsToEnd()));
}

void SpecialOffersPage::UpdateHangarButtonTimer(double)
{
    if (lblHangarRemainsButton)
        lblHangarRemainsButton->SetText(Clock::GetTimerString(SecondsToEnd()));
}

// The clock is cut to whole seconds, so with an end at 1000 the sale still runs at 999.9 and is
// over at 1000. The handler stays hooked afterwards, so later ticks leave the page and hide the
// button again.
void SpecialOffersPage::CheckEndOfSales(double)
{
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    if (now < GameData::offersEndTime)
        return;
    if (GUIPager::ActivePageName() == SPECIAL_OFFERS_PAGE_NAME)
        GUIPager::Back();
    InitHangarSaleButton(false);
}

void SpecialOffersPage::OpenSpecialOffersPage()
{
    // A press that belongs to a swipe of the panel must not open the page.
    if (RightPanel::IsSwiping())
        return;
    GUIPager::SetActivePage(SPECIAL_OFFERS_PAGE_NAME, true, true, static_cast<int>(VoiceEventKey::OffersEnter));
}

// Two gold offers with a crew offer between them in the list come out side by side behind one
// separator, the crew offer behind another. Inactive and null frames take no space.
void SpecialOffersPage::RepositionFrames()
{
    std::vector<Ref<SpecialOfferPrefab>> shown;
    for (const Ref<SpecialOfferPrefab>& frame : SpecialOfferFrames)
        if (frame && frame->Object().IsActiveSelf())
            shown.push_back(frame);

    // Set before the return below, so the tabs also vanish when no frame is left.
    offersScroller->SetActiveOffersTabButtons(shown);
    if (GUIPager::ActivePageName() == SPECIAL_OFFERS_PAGE_NAME && shown.empty())
        return;

    offersAligner->ResetAligner();
    // Kinds follow the order of the enum's values. The sort is stable, so within a kind the frames
    // keep the order in which they were listed.
    std::ranges::stable_sort(shown, {}, [](const Ref<SpecialOfferPrefab>& frame) { return frame->OfferType(); });
    // Empty at first and so unequal to any kind, which gives the first frame a separator too.
    std::optional<SpecialOfferType> current;
    for (const Ref<SpecialOfferPrefab>& frame : shown) {
        if (current != frame->OfferType()) {
            current = frame->OfferType();
            offersAligner->AlignFrame(*offersScroller->GetSeparatorByType(*current));
        }
        offersAligner->AlignFrame(*frame);
    }
    offersAligner->AlignFrame(*offersScroller->RightEdgeSeparator());
    // Needs everything aligned, the closing separator included.
    offersAligner->SetContentLength();
    // Must follow the loop: separators are made there on first use, and only kinds that have one
    // get a click handler.
    offersScroller->SubscribeToggleButtonsOnClickEvents();
    // Keeps the player's tab if it still shows, else moves on to one that does.
    offersScroller->ToggleToActiveOfferButton(false);
}
