/*
 * Makes panel buttons for offers, reports clicks to the server and then watches for the offered
 * games to be installed. StartInit builds the buttons after the hangar's start, and
 * CheckButtonsStates shows or hides them and queues the watched ones. A click that the server has
 * taken also queues its offer. Check works through the queue on a timer and reports each installed
 * game it finds; started tells whether that loop is running, so that only one runs at a time.
 */
#include "game/services/offers/classic/CorvaneOffersManager.h"

#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/core/extensions/ComponentExtensions.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/offers/CorvaneOffersManager.h"
#include "game/services/offers/classic/GameOfferButton.h"
#include "game/startup/GameData.h"
#include "game/ui/panels/PanelButton.h"
#include "game/ui/panels/VerticalPanel.h"

REGISTER_COMPONENT(CorvaneOffersManager);

using Corvane::Offers::GameOfferButton;
using Newer = Corvane::Core::CorvaneOffer::CorvaneOffersManager;

const OrderedMap<std::string, Ref<GameOfferButton>>& CorvaneOffersManager::Buttons()
{
    // A static empty map lets the method return a reference even when there is no manager, so
    // callers need no test of their own.
    static const OrderedMap<std::string, Ref<GameOfferButton>> none;
    return instance ? instance->buttons : none;
}

void CorvaneOffersManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void CorvaneOffersManager::Describe(Fields& field)
{
    field("buttonsPanel", buttonsPanel);
    field("buttonPrefab", buttonPrefab);
    field("sprCollectionData", sprCollectionData);
}

void CorvaneOffersManager::OnWake()
{
    instance = this;
}

void CorvaneOffersManager::OnDestroy()
{
    // Another manager may have put itself into instance since; only the one that is still
    // registered clears it.
    if (instance == Ref(this))
        instance = nullptr;
}

void CorvaneOffersManager::OnStart()
{
    if (!buttonsPanel || !buttonPrefab) {
        DT::LogError("CorvaneOffersManager: buttonsPanel and buttonPrefab are required!");
        return;
    }
    configured = true;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(StartInit));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(OnProfileLoaded));
}

/// Disabled offers and offers without an icon get no button; the others stand before the panel's last button.
void CorvaneOffersManager::StartInit()
{
    const std::shared_ptr<SpriteSheet> icons = SpriteSheet::Find(sprCollectionData);
    for (const GameOffer& offer : GameData::gamesOffers) {
        // The try is inside the loop, so an offer that throws is logged and the ones after it
        // still get their buttons.
        try {
            if (!offer.enabled)
                continue;
            // A missing sheet counts as a missing icon, so without it no offer gets a button.
            if (!icons || !icons->Has(offer.id)) {
                DT::LogError("Sprite for game offer {0} not found!", offer.id);
                continue;
            }
            const Ref<SceneObject> copy = buttonPrefab->Copy({.parent = Ref(&buttonsPanel->Object())});
            copy->SetName("btnOffer_" + offer.id);
            const Ref<GameOfferButton> button = copy->Get<GameOfferButton>();
            button->SetGame(offer);
            button->Clicked += BIND(OnButtonClicked);
            // With 4 buttons on the panel the new one goes to index 3, and the next offer, with 5,
            // to index 4, which keeps the offers in their order. An empty panel gives max(0, -1) =
            // 0; the cast comes before the subtraction because an unsigned 0 - 1 would wrap round.
            const int beforeLast = std::max(0, static_cast<int>(buttonsPanel->Buttons().size()) - 1);
            buttonsPanel->AddButton(button->PanelItem(), beforeLast);
            buttons.Set(offer.id, button);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    CheckButtonsStates();
}

void CorvaneOffersManager::CheckButtonsStates()
{
    for (const auto& [id, button] : buttons) {
        const Newer::OfferView view = Newer::ViewOf(*profile, id);
        button->Object().SetActive(view.shown);
        if (view.watched)
            AddToQueue(id);
    }
    buttonsPanel->Align();
}

/// One click request at a time; the store page opens only once the server has taken the click.
void CorvaneOffersManager::OnButtonClicked(const Ref<GameOfferButton>& button)
{
    DT::Log("Offer button clicked");
    // Tests and sets the flag in one step; the answer clears it after success and failure alike,
    // so a failed click can be tried again.
    if (std::exchange(clickSending, true))
        return;
    // Copied, because the answer comes later and must open the page of the offer that was clicked,
    // whatever the button holds by then.
    const GameOffer offer = button->Offer();
    OfferClick(offer.id, [self = Ref(this), offer](bool clicked) {
        if (!self)
            return;
        if (clicked) {
            Browser::OpenStorePage(offer.url);
            self->AddToQueue(offer.id);
        }
        self->clickSending = false;
    });
}

void CorvaneOffersManager::AddToQueue(const std::string& offerId)
{
    // An id stands in the queue once at most, so repeated clicks and state checks give it no extra
    // turns.
    if (std::ranges::find(queue, offerId) != queue.end())
        return;
    DT::Log("CorvaneOffersManager::AddToQueue('{0}')", offerId);
    queue.push_back(offerId);
    // The first id starts the loop. Later ones only join the queue, as a second call to Check
    // would start a second chain of timers.
    if (std::exchange(started, true))
        return;
    DT::Log("CorvaneOffersManager::Check - STARTED");
    Check();
}

/// Looks at the head of the queue and sends it to the back, so that a game that stays missing is looked for again
/// and again, in turn with the others.
void CorvaneOffersManager::Check()
{
    DT::Log("CorvaneOffersManager::Check");
    // The loop ends here, and clearing started lets the next AddToQueue start it again.
    if (queue.empty()) {
        DT::Log("CorvaneOffersManager::Check - STOPPED");
        started = false;
        return;
    }
    const std::string id = queue.front();
    const Ref<GameOfferButton>* button = buttons.Find(id);
    // Without a button there is no bundle id to look for, so the id leaves the queue and the loop
    // goes on with the rest.
    if (!button || !*button) {
        queue.pop_front();
        return CheckAgainIn(DELAY_AFTER_REQUEST);
    }
    const std::string bundleId = (*button)->Offer().bundleId;
    if (GameData::IsPackageIntalled(bundleId)) {
        DT::Log("CorvaneOffersManager::Check - Package installed, Send info to server");
        // The id stays in the queue while the request is under way, which keeps AddToQueue from
        // adding it again. No check is scheduled until the answer comes, so install requests don't
        // overlap.
        OfferInstalled(id, [self = Ref(this), id](bool installed) {
            if (!self)
                return;
            DT::Log("CorvaneOffersManager::Check - Install request done, result = {0}", installed ? "True" : "False");
            // Found by its id instead of taken from the front, so the removal doesn't depend on
            // the order of the queue. A refused report puts the id at the back for another try.
            if (const auto head = std::ranges::find(self->queue, id); head != self->queue.end())
                self->queue.erase(head);
            if (!installed)
                self->queue.push_back(id);
            self->CheckAgainIn(DELAY_AFTER_REQUEST);
        });
        return;
    }
    DT::Log("CorvaneOffersManager::Check - Package '{0}' not installed", bundleId);
    // A queue of A, B becomes B, A, so B is looked at after the delay.
    queue.pop_front();
    queue.push_back(id);
    CheckAgainIn(DELAY_AFTER_MISSING);
}

void CorvaneOffersManager::CheckAgainIn(float seconds)
{
    ComponentExtensions::Invoke(this, BIND(Check), seconds);
}

void CorvaneOffersManager::OfferClick(const std::string& offerId, std::function<void(bool)> result)
{
    Send(Newer::OfferRoute(Newer::OFFER_CLICK_ROUTE, offerId), std::move(result));
}

void CorvaneOffersManager::OfferInstalled(const std::string& offerId, std::function<void(bool)> result)
{
    Send(Newer::OfferRoute(Newer::OFFER_INSTALL_ROUTE, offerId), std::move(result));
}

void CorvaneOffersManager::Send(std::string path, std::function<void(bool)> result)
{
    // Both callbacks need the same function, so they share it through a pointer. Which of them
    // runs decides the result, true for the first and false for the second; the response itself
    // isn't read.
    const auto answered = std::make_shared<std::function<void(bool)>>(std::move(result));
    Http::Send(path, {}, Http::Callback::Unowned([answered](const Http::Response&) { (*answered)(true); }),
               Http::Callback::Unowned([answered](const Http::Response&) { (*answered)(false); }));
}
