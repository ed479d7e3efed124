/*
 * Runs the offers of other games from button to installation report. Initialize makes a button for
 * each offer, and CheckButtonsStates shows or hides the buttons by the profile and queues the
 * offers to be watched. A click goes to the server first; once taken, it opens the store page and
 * queues the offer. A single CheckGameInstallation loop works through that queue, looks for each
 * package on the device and reports a found one to the server. A button goes away only when a
 * profile marks its offer as installed.
 */
#include "game/services/offers/CorvaneOffersManager.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/web/WebForm.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/offers/CorvaneGamesInstallationChecker.h"
#include "game/services/offers/GameOfferButton.h"
#include "game/startup/GameData.h"
#include "game/ui/panels/PanelButton.h"
#include "game/ui/panels/VerticalPanel.h"

REGISTER_COMPONENT(Corvane::Core::CorvaneOffer::CorvaneOffersManager);

namespace Corvane::Core::CorvaneOffer {

namespace {

GameOfferCommon CommonOf(const GameOffer& offer)
{
    return {.Enabled = offer.enabled,
            .Id = offer.id,
            .Name = offer.name,
            .BundleId = offer.bundleId,
            .Url = offer.url,
            .Award = offer.award};
}

} // namespace

std::string CorvaneOffersManager::OfferRoute(std::string_view route, std::string_view offerId)
{
    // Only the id is escaped: the route's own slashes must stay, while one inside an id must not
    // split the path.
    return std::string(route) + EscapeUrl(offerId);
}

void CorvaneOffersManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void CorvaneOffersManager::Describe(Fields& field)
{
    field.Required("buttonsPanel", buttonsPanel);
    field.Required("buttonTemplate", buttonTemplate);
}

void CorvaneOffersManager::OnWake()
{
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(Initialize));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(CheckButtonsStates));
}

void CorvaneOffersManager::Initialize()
{
    for (const GameOffer& offer : GameData::gamesOffers) {
        // Each offer has its own try, so one that fails is logged and the rest still get their
        // buttons.
        try {
            // The panel's current size puts the offer at the end: with two buttons already there,
            // the first offer gets index 2.
            const int index = static_cast<int>(buttonsPanel->Buttons().size());
            const Ref<SceneObject> copy = buttonTemplate->Copy({.parent = Ref(&buttonsPanel->Object())});
            copy->SetName("btnOffer_" + offer.id);
            const Ref<GameOfferButton> button = copy->Get<GameOfferButton>();
            button->SetGame(CommonOf(offer));
            button->Clicked += BIND(OnButtonClicked);
            const Ref<PanelButton> panelButton = copy->Get<PanelButton>();
            panelButton->priority = index;
            buttonsPanel->AddButton(panelButton, index);
            buttons.Set(offer.id, button);
            requestsCounter.Set(offer.id, 0);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    CheckButtonsStates();
}

// An offer without a state is shown and not watched, an installed one is neither, and one in
// another state is both. A watched offer is therefore looked for again after a restart, without a
// new click.
CorvaneOffersManager::OfferView CorvaneOffersManager::ViewOf(const ProfileInfo& profile, const std::string& offerId)
{
    const CorvaneOffersStates* state = profile.corvaneOffers.Find(offerId);
    if (!state)
        return {};
    const bool installed = *state == CorvaneOffersStates::Installed;
    return {.shown = !installed, .watched = !installed};
}

void CorvaneOffersManager::CheckButtonsStates()
{
    // This also runs on every profile load, and it leaves the look counts alone, so a refresh does
    // not grant a missing game three more looks.
    for (const auto& [id, button] : buttons) {
        const OfferView view = ViewOf(*profile, id);
        button->Object().SetActive(view.shown);
        if (view.watched)
            AddToGamesCheckQueue(id);
    }
    // The panel is aligned last, when the visibility of all the offers is settled.
    buttonsPanel->Align();
}

bool CorvaneOffersManager::IsGameInstalledInProfile(const std::string& offerId) const
{
    return !ViewOf(*profile, offerId).shown;
}

/// One click request at a time; the store page opens only once the server has taken the click.
void CorvaneOffersManager::OnButtonClicked(const Ref<GameOfferButton>& button)
{
    // The flag is taken and tested in one step; a click on any offer is dropped while another
    // offer's request is under way.
    if (std::exchange(clickSending, true))
        return;
    SendClick(button);
}

Routine CorvaneOffersManager::SendClick(Ref<GameOfferButton> button)
{
    const GameOfferCommon offer = button->GameOffer();
    const bool clicked = co_await SendClickRequestToServerAsync(offer.Id);
    if (clicked) {
        // Reset before the offer is queued, because the loop drops an offer whose count has
        // reached the limit.
        requestsCounter.Set(offer.Id, 0);
        Browser::OpenStorePage(offer.Url);
        AddToGamesCheckQueue(offer.Id);
    }
    // Cleared after a refusal too, or no button would respond again.
    clickSending = false;
}

void CorvaneOffersManager::AddToGamesCheckQueue(const std::string& offerId)
{
    // An offer already waiting is not added twice, and the started flag below keeps a second loop
    // from running beside the first.
    if (std::ranges::find(gamesForCheckInstall, offerId) != gamesForCheckInstall.end())
        return;
    gamesForCheckInstall.push_back(offerId);
    if (!std::exchange(started, true))
        CheckGameInstallation();
}

/// A game that stays missing is looked for three times, and then left alone until its next click.
Routine CorvaneOffersManager::CheckGameInstallation()
{
    while (!gamesForCheckInstall.empty()) {
        // Copied, because pop_front destroys the element while the id is still needed.
        const std::string id = gamesForCheckInstall.front();
        const Ref<GameOfferButton>* button = buttons.Find(id);
        const int looks = requestsCounter.Contains(id) ? requestsCounter.At(id) : 0;
        // With a limit of 3, a missing game raises its count from 0 to 3 in three looks, and the
        // fourth turn drops it here. An id without a button is dropped as well.
        if (!button || IsGameInstalledInProfile(id) || looks >= MAX_REQUESTS_COUNT_PER_OFFER) {
            gamesForCheckInstall.pop_front();
            co_await Seconds(DELAY_BETWEEN_REQUESTS);
            continue;
        }
        gamesForCheckInstall.pop_front();
        if (CorvaneGamesInstallationChecker::IsPackageInstalled((*button)->GameOffer().BundleId)) {
            // A report that the server did not take puts the offer back without raising its count,
            // so it is tried again on a later turn.
            if (!co_await SendInstalledStatusToServerAsync(id))
                gamesForCheckInstall.push_back(id);
            co_await Seconds(DELAY_BETWEEN_REQUESTS);
        } else {
            requestsCounter.Set(id, looks + 1);
            gamesForCheckInstall.push_back(id);
            // The offer went to the back of the queue, so others get their turn before it is
            // looked for again.
            co_await Seconds(DELAY_BETWEEN_CHECKS);
        }
    }
    // The routine does not suspend between finding the queue empty and this line, so an offer
    // added later finds the flag clear and starts a new loop.
    started = false;
}

Task<bool> CorvaneOffersManager::SendClickRequestToServerAsync(std::string offerId)
{
    co_return co_await SendToServerAsync(OfferRoute(OFFER_CLICK_ROUTE, offerId));
}

Task<bool> CorvaneOffersManager::SendInstalledStatusToServerAsync(std::string offerId)
{
    co_return co_await SendToServerAsync(OfferRoute(OFFER_INSTALL_ROUTE, offerId));
}

// True only for an answer without errors; the click and the installation report both rest on this
// result.
Task<bool> CorvaneOffersManager::SendToServerAsync(std::string path)
{
    const Http::Response response = co_await Http::Ask(std::move(path));
    co_return !response.HaveErrors();
}

} // namespace Corvane::Core::CorvaneOffer
