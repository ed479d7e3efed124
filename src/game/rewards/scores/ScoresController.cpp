/*
 * Fills a leaderboard box from server data and switches between its pages. ScoresReceived turns
 * the time ranges and areas into pages through UpdatePage, hides areas that have nothing to show,
 * then picks the page to open. PanelChanged reads both switchers and puts the matching page, or
 * the friends page, into the one shared scroll area, with options per page that keep the scroll
 * position. UpdateVisibility shows the box as a whole only once scores have arrived, no message
 * box is up and no hider is registered. The hangar's timer tick drives the tournament countdown,
 * which asks the server for a new end time when it runs out.
 */
#include "game/rewards/scores/ScoresController.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/hangar/HangarController.h"
#include "game/rewards/scores/AnimatedWindow.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresManager.h"
#include "game/rewards/scores/ScoresPage.h"
#include "game/rewards/scores/WeeklyAwardsInfo.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/friends/FriendsManager.h"
#include "game/social/menus/MenuBehaviour.h"
#include "game/social/menus/ScoresMenuBehaviourClan.h"
#include "game/social/menus/ScoresMenuBehaviourPlayer.h"
#include "game/social/models/Player.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/panels/PanelSwitch.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

REGISTER_COMPONENT(ScoresController);

namespace {

constexpr const char* WORLD = engine::social::board::WORLD;
constexpr const char* CLANS = engine::social::board::CLANS;
constexpr const char* UNKNOWN_AREA = "UNKNOWN";

} // namespace

void ScoresController::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void ScoresController::Describe(Fields& field)
{
    field.Required("mainLayout", mainLayout);
    field.Required("scrollableArea", scrollableArea);
    field.Required("topSwitcher", topSwitcher);
    field.Required("leftSwitcher", leftSwitcher);
    field.Required("friendsScores", friendsScores);
    field("mainBackground", mainBackground);
    field("timer", timer);
    field.Required("playerItemTemplate", playerItemTemplate);
    field.Required("clanItemTemplate", clanItemTemplate);
    field("createClanItemTemplate", createClanItemTemplate);
    field("playerMenuBehaviour", playerMenuBehaviour);
    field("clanMenuBehaviour", clanMenuBehaviour);
    field("overrideBottomPanelHeight", overrideBottomPanelHeight);
    field("minPlaceForNextPanelSwitch", minPlaceForNextPanelSwitch);
    field("spaceBetweenItems", spaceBetweenItems);
    field.Method(BIND(ShowWeeklyAwardsInfoPage));
    field.Method(BIND(OnArrowClick));
}

void ScoresController::OnWake()
{
    instance = this;
    // The box is made from its own template, so it finds the hangar's row menus by themselves.
    if (!playerMenuBehaviour)
        playerMenuBehaviour = ScoresMenuBehaviourPlayer::Instance();
    if (!clanMenuBehaviour)
        clanMenuBehaviour = ScoresMenuBehaviourClan::Instance();
    m_options[FRIENDS_KEY] = PageOptions{};
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnAfterHangarInit));
    broker->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(OnMessageBoxChangeVisibility));
    broker->Receive<ChangeElementStateRequestMessage>().Subscribe(BIND(OnChangeElementStateRequest));
    if (const Ref<AnimatedWindow> window = Object().Get<AnimatedWindow>())
        window->isShowedChanged += BIND(OnDisplayChanged);
    // The box is made while the hangar announces its start, so it may not hear that; the countdown ticks anyway.
    OnAfterHangarInit();
}

void ScoresController::OnStart()
{
    VerticalAlign();
    topSwitcher->onPanelChanged += BIND(PanelChanged);
    leftSwitcher->onPanelChanged += BIND(PanelChanged);
    // The arguments are ignored: PanelChanged reads the current panels from the switchers, so this
    // call simply shows whatever they have selected.
    PanelChanged(0, "");
    SetActive(true);
    if (const auto chat = ChatManager::Instance())
        chat->LoadChatMessages();
}

void ScoresController::OnDestroy()
{
    if (topSwitcher)
        topSwitcher->onPanelChanged -= BIND(PanelChanged);
    if (leftSwitcher)
        leftSwitcher->onPanelChanged -= BIND(PanelChanged);
    // The tick event belongs to the class HangarController and not to this box, so the handler has
    // to be taken off before the box goes.
    HangarController::OnTimerTick -= BIND(ScoresWeeklyBonus);
    // A newer box may already have put itself here in its OnWake; then its entry must stay.
    if (instance == this)
        instance = nullptr;
}

void ScoresController::OnAfterHangarInit()
{
    // Runs from OnWake and again if the hangar's message is heard. Removing the handler first
    // keeps it to one subscription, so a tick is not handled twice.
    HangarController::OnTimerTick -= BIND(ScoresWeeklyBonus);
    HangarController::OnTimerTick += BIND(ScoresWeeklyBonus);
}

void ScoresController::OnDisplayChanged(bool isShowed)
{
    broker->Publish(ChangeDisplayScoresMessage{isShowed});
}

// Filling.

Routine ScoresController::ScoresReceived(Value data)
{
    scoresData = data;
    highlightedItemByAreaByTime.clear();
    bool thereIsWorld = false;

    std::vector<std::pair<std::string, Value>> times;
    for (const auto& [timeKey, areas] : data.Entries())
        times.emplace_back(timeKey, areas);
    // Each pass takes its own copies out of the list, since the pages fill over several frames.
    for (auto& entry : times) {
        const std::string time = std::move(entry.first);
        const Value areas = std::move(entry.second);
        if (!areas.IsDictionary())
            continue;
        // Makes an entry for the time range even if it lists no areas. GetPreferredScoresPage
        // takes such a range as a candidate for the time key.
        highlightedItemByAreaByTime[time];
        std::vector<std::string> areaKeys;
        for (const auto& [areaKey, area] : areas.Entries())
            areaKeys.push_back(areaKey);
        for (std::string& key : areaKeys) {
            const std::string place = std::move(key);
            const bool listed = areas[place].IsDictionary();
            // The page key joins both parts, so time "week" and area "city" give "week_city".
            // PanelChanged and HideAreasWithoutData build the same form, and all three have to
            // agree or a filled page is not found.
            co_await UpdatePage(
                fmt::format("{}_{}", time, place), time, place, listed ? areas[place] : Value(),
                {this, [this, time, place](Ref<ScoresItem> item) { highlightedItemByAreaByTime[time][place] = item; }});
            co_await NextFrame();
        }
        if (areas.Has(WORLD))
            thereIsWorld = true;
    }

    // Has to follow the filling, because it looks in m_pages to decide which areas have a page.
    HideAreasWithoutData(thereIsWorld);
    broker->Publish(ScoresHighlightedItemsReadyMessage{});
    HideAwardsButtonWhereNoAwards();
    // The selected panel may not have changed, yet its page may have been created or refilled just
    // now. This attaches it and takes its new content length.
    PanelChanged(0, "");

    std::string keyTime;
    std::string keyPlace;
    GetPreferredScoresPage(keyTime, keyPlace);
    // An empty key means no preference, and that switcher then stays where it is.
    if (!keyPlace.empty())
        topSwitcher->SwitchTo(keyPlace);
    if (!keyTime.empty())
        leftSwitcher->SwitchTo(keyTime);

    ScoresWeeklyBonus(0);
    // Set before UpdateVisibility, which keeps the box hidden as long as this is false.
    isScoresReceived = true;
    UpdateVisibility();
    broker->Publish(ScoresBoxActivatedMessage{});
}

Routine ScoresController::UpdatePage(std::string key, std::string timeKey, std::string placeKey, Value areaDict,
                                     Delegate<Ref<ScoresItem>> highlightedItem)
{
    // Checked first, so a missing area leaves the labels and pages as they were.
    if (!areaDict.IsDictionary())
        throw std::runtime_error("Data is null");

    topSwitcher->SetSecondLabelForKey(placeKey, areaDict[engine::social::board::NAME].TextOr("Unknown"));

    // A page from an earlier answer is emptied and used again. Its options are left alone, so the
    // scroll position and the first-open mark outlive a refill.
    Ref<ScoresPage> page = m_pages.contains(key) ? m_pages[key] : nullptr;
    if (page) {
        page->Clear();
    } else {
        if (placeKey == CLANS)
            page = ScoresPage::Create<ScoresPageClans>(key, scrollableArea, clanItemTemplate, clanMenuBehaviour);
        else
            page = ScoresPage::Create<ScoresPagePlayers>(key, scrollableArea, playerItemTemplate, playerMenuBehaviour);
        page->SetPlaceKey(placeKey);
        m_pages[key] = page;
        // A new page stays hidden while its rows arrive; PanelChanged is what turns it on.
        page->Object().SetActive(false);
        m_options[key] = PageOptions{};
    }

    const Value& board = areaDict[engine::social::board::ROWS];
    // The page has been registered by now, so its area still counts as having one. The null row is
    // recorded by the caller's handler and means "no place here" to MyPlace and
    // GetPreferredScoresPage.
    if (!board.IsList()) {
        Log::Error("Can't get leaderboard for " + timeKey + " - " + placeKey);
        highlightedItem(nullptr);
        co_return;
    }
    for (int index = 0; index < board.Count(); ++index) {
        const Value entry = board.Items()[index];
        page->AddItem(entry.IsDictionary() ? entry : Value());
        co_await NextFrame();
    }
    // Laid out once, after the last row is in. The row that Reposition returns is passed on as the
    // player's own.
    highlightedItem(page->Reposition());
}

void ScoresController::HideAreasWithoutData(bool thereIsWorld)
{
    if (!thereIsWorld)
        topSwitcher->Hide(WORLD);
    // The loop walks a copy of the panels, so Hide can change the switcher's own list without
    // disturbing the iteration.
    for (const PanelSwitch::PanelOpts& panel : std::vector(topSwitcher->Panels())) {
        if ((panel.key == "city" || panel.key == "region") && panel.secondLabel == UNKNOWN_AREA)
            topSwitcher->Hide(panel.key);
    }
    // Copied anew after the first loop, so the hiding done there is taken into account.
    for (const PanelSwitch::PanelOpts& panel : std::vector(topSwitcher->Panels())) {
        if (panel.isHided || panel.key == FRIENDS_KEY)
            continue;
        // One time range with a page is enough to keep an area: if only "week_city" exists, "city"
        // stays for the other ranges too. The friends panel was skipped above because its page is
        // not in m_pages.
        const bool hasPage = std::ranges::any_of(leftSwitcher->Panels(), [&](const PanelSwitch::PanelOpts& time) {
            return m_pages.contains(time.key + "_" + panel.key);
        });
        if (!hasPage)
            topSwitcher->Hide(panel.key);
    }
}

void ScoresController::HideAwardsButtonWhereNoAwards()
{
    const Ref<SceneObject> button = topSwitcher->AdvancedPanel();
    if (!button)
        return;
    for (PanelSwitch::PanelOpts& panel : topSwitcher->Panels()) {
        if (panel.isHided)
            continue;
        // A panel keeps the button only if its key maps to an awards area and that area has
        // awards. For the others the button joins the objects that are hidden when the panel
        // opens.
        const std::optional<WeeklyAwardsArea> area = WeeklyAwardsInfo::WeeklyAwardAreaFromKey(panel.key);
        if (area && WeeklyAwardsInfo::WeeklyAwards().contains(*area))
            continue;
        // This runs after each answer from the server, so the count stops the same button from
        // being listed twice.
        if (std::ranges::count(panel.hideOnOpen, button) == 0)
            panel.hideOnOpen.push_back(button);
    }
}

void ScoresController::GetPreferredScoresPage(std::string& keyTime, std::string& keyPlace) const
{
    keyTime.clear();
    keyPlace.clear();
    // Clan members start on the clans area. The time key stays empty, so the time range is not
    // switched.
    if (profile->Clan()) {
        keyPlace = CLANS;
        return;
    }
    // With the default limit of 5, a player in sixth place among friends starts on the friends
    // page, while one in fifth place goes on to the search below.
    if (friendsScores) {
        if (const Ref<ScoresItem> own = friendsScores->HighlightedItem();
            own && own->Place() > minPlaceForNextPanelSwitch) {
            keyPlace = FRIENDS_KEY;
            return;
        }
    }
    // Goes through the panels in the switchers' order, not the maps' alphabetical one, so the
    // earlier tabs are tried first.
    for (const PanelSwitch::PanelOpts& time : leftSwitcher->Panels()) {
        const auto areas = highlightedItemByAreaByTime.find(time.key);
        if (areas == highlightedItemByAreaByTime.end())
            continue;
        keyTime = time.key;
        for (const PanelSwitch::PanelOpts& area : topSwitcher->Panels()) {
            const auto row = areas->second.find(area.key);
            if (row == areas->second.end())
                continue;
            keyPlace = area.key;
            // Stops at the first area where the player has no row or is below the limit. With a
            // limit of 5, third place in "city" and twelfth in "region" give "region". If the
            // player is within the limit everywhere, the last range and area found remain as the
            // answer.
            if (!row->second || row->second->Place() > minPlaceForNextPanelSwitch)
                return;
        }
    }
}

// Pages.

void ScoresController::SaveCurrentPosition()
{
    // Has to run before m_currentKey moves on, since the scroll area's value still belongs to the
    // page being left.
    if (m_options.contains(m_currentKey))
        m_options[m_currentKey].position = scrollableArea->Value();
}

void ScoresController::PanelChanged(int /*panelIndex*/, std::string /*panelKey*/)
{
    // A leaderboard page is stored and hidden. The friends page has no m_currentPage, so it is
    // recognised by its key, and leaving it also refreshes the friends. If neither was on show,
    // there is nothing to store.
    if (m_currentPage) {
        SaveCurrentPosition();
        m_currentPage->Object().SetActive(false);
        m_currentPage = nullptr;
    } else if (m_currentKey == FRIENDS_KEY) {
        SaveCurrentPosition();
        FriendsManager::UpdateFriends();
    }

    const std::string top = topSwitcher->CurrentPanel().key;
    // The friends page is the same for all time ranges, so its key has no time part. Other keys
    // look like "week_city".
    m_currentKey = top == FRIENDS_KEY ? std::string(FRIENDS_KEY) : leftSwitcher->CurrentPanel().key + "_" + top;
    friendsScores->Object().SetActive(m_currentKey == FRIENDS_KEY);

    // Creates default options for a key that has none yet. The reference stays valid because map
    // entries do not move.
    PageOptions& options = m_options[m_currentKey];
    if (const auto page = m_pages.find(m_currentKey); page != m_pages.end() && page->second) {
        m_currentPage = page->second;
        m_currentPage->Object().SetActive(true);
        scrollableArea->SetContent(&m_currentPage->Object());
        scrollableArea->SetContentLength(m_currentPage->ContentLength());
        scrollableArea->SetValue(options.position);
        // Only the first opening jumps to the player's row. It does so after the stored position
        // is set, so the jump has the last word; later openings return to where the page was left.
        if (std::exchange(options.isFirstOpen, false))
            m_currentPage->SetScrollToHighlightedItem(true);
        return;
    }
    // The selected page has not been filled, so the scroll area is left as it is. ScoresReceived
    // calls this method again when its pages are done.
    if (m_currentKey != FRIENDS_KEY)
        return;
    scrollableArea->SetContent(&friendsScores->Object());
    if (std::exchange(options.isFirstOpen, false)) {
        friendsScores->Reposition();
        friendsScores->SetScrollToHighlightedItem(true);
    }
    scrollableArea->SetContentLength(friendsScores->ContentLength());
    scrollableArea->SetValue(options.position);
}

std::optional<int> ScoresController::MyPlace() const
{
    const auto areas = highlightedItemByAreaByTime.find(leftSwitcher->CurrentPanel().key);
    if (areas == highlightedItemByAreaByTime.end())
        return std::nullopt;
    const auto row = areas->second.find(topSwitcher->CurrentPanel().key);
    // The area may be missing from the answer, or its page may have no row for the player. Both
    // give no place.
    if (row == areas->second.end() || !row->second)
        return std::nullopt;
    return row->second->Place();
}

void ScoresController::UpdatePlayer(const Tanks::Models::Player& player)
{
    for (const auto& [key, page] : m_pages) {
        if (page)
            page->UpdatePlayer(player);
    }
    if (friendsScores)
        friendsScores->UpdatePlayer(player);
}

// The weekly tournament.

void ScoresController::ShowWeeklyAwardsInfoPage()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (const Ref<WeeklyAwardsInfo> info = WeeklyAwardsInfo::Instance())
        info->ShowWeeklyAwardsInfoPage(MyPlace(), topSwitcher->CurrentPanel().key,
                                       topSwitcher->CurrentPanel().secondLabel);
    // Runs a tick by hand so that the countdown on the page just opened is filled without waiting
    // for the next one.
    ScoresWeeklyBonus(0);
}

void ScoresController::ScoresWeeklyBonus(double /*timeStamp*/)
{
    // The cast drops the fraction, so 59.6 seconds left count as 59.
    auto seconds = static_cast<std::int64_t>(static_cast<double>(GameData::weeklyTournamentEndTime) -
                                             GameData::CorrectedCurrentTimeStamp());
    // Anything under one whole second counts as ended. The text shows zero while the question is
    // under way, as the answer is not awaited here. An end time of 0, stored when an answer lacks
    // the field, leads here again on the next tick.
    if (seconds < 1) {
        seconds = 0;
        AskTournamentEnd();
    }
    const std::string text = Clock::GetTimerString(seconds);
    if (timer && !text.empty())
        timer->SetParameter(text);
    // The awards page shows the same countdown but does not get its own tick from here, so the
    // text is passed on while that page is the active one.
    if (GUIPager::ActivePageName() == WeeklyAwardsInfo::PAGE_NAME) {
        if (const Ref<WeeklyAwardsInfo> info = WeeklyAwardsInfo::Instance())
            info->ShowTimer(text);
    }
}

Task<> ScoresController::AskTournamentEnd()
{
    // One question at a time; the next tick asks again until the end lies ahead.
    if (std::exchange(isAskingTournamentEnd, true))
        co_return;
    const Http::Response answer = co_await Http::Ask("/tournament/info");
    // Cleared before the error check, so an answer with errors does not stop later ticks from
    // asking again.
    isAskingTournamentEnd = false;
    if (answer.HaveErrors())
        co_return Log::Error("Failed to get weeklyTournamentEndTime");
    GameData::weeklyTournamentEndTime = answer.Data()[engine::social::board::END_TIME].LongOr(0);
}

// Visibility and layout.

void ScoresController::SetActive(bool active)
{
    // Switches the layout inside the box, whereas UpdateVisibility switches the whole object. Rows
    // are seen only when both are on.
    mainLayout->Object().SetActive(active);
    broker->Publish(TouchableAreaChangedMessage{});
}

void ScoresController::UpdateVisibility()
{
    // A hider that has gone, as a tutorial's step does once it is done, hides nothing.
    std::erase_if(panelHiders, [](const Ref<Tracked>& hider) { return !hider; });
    // All three conditions are worked out afresh, so callers may come in any order and need only
    // report that something has changed.
    Object().SetActive(isScoresReceived && !MessageBox::IsShown() && panelHiders.empty());
}

void ScoresController::OnMessageBoxChangeVisibility(const MessageBoxChangeVisibilityMessage&)
{
    UpdateVisibility();
}

void ScoresController::OnChangeElementStateRequest(const ChangeElementStateRequestMessage& message)
{
    if (!message.ForMe(typeid(ScoresController)))
        return;
    // A sender is listed at most once: state false adds it, state true removes it, and a repeated
    // request changes nothing. If two senders hide the box and one of them releases it, the box
    // stays hidden until the other does so too.
    const auto present = std::ranges::find(panelHiders, message.sender);
    if (!message.state && present == panelHiders.end())
        panelHiders.push_back(message.sender);
    else if (message.state && present != panelHiders.end())
        panelHiders.erase(present);
    else
        return;
    UpdateVisibility();
}

void ScoresController::VerticalAlign()
{
    // The box's window is sized by its sprite as well as its layout: the layout is what places the children.
    const Ref<LayoutRect> layout = mainLayout ? mainLayout->Object().Get<LayoutRect>() : nullptr;
    const Ref<InterfaceCamera> camera = InterfaceCamera::Of(Object());
    if (!layout || !camera)
        return;
    // Zero stands for "not set", and the height is then measured from the bottom panel. If there
    // is no panel, it stays zero and the box reaches down to the edge of the view.
    float height = overrideBottomPanelHeight;
    if (height == 0) {
        if (const Ref<SceneObject> panel =
                ScoresManager::Instance() ? ScoresManager::Instance()->BottomPanel() : nullptr)
            height = AreaOf(*panel).value_or(Rect()).Size().y;
    }
    const Vector3 min = layout->WorldMin();
    const Vector3 max = layout->WorldMax();
    // Only the lower edge moves; the sides and the top keep their world positions. With the view's
    // lower edge at -384 and a panel 100 high, the box ends at -284.
    const float bottom = camera->VisibleExtents().Min().y + height;
    layout->SetWorldCorners({min.x, bottom}, {max.x, max.y}, true);
}

void ScoresController::OnLateUpdate()
{
    const Ref<InterfaceCamera> camera = InterfaceCamera::Of(Object());
    if (!camera)
        return;
    // Compared in whole units, so a shift from -384.2 to -384.9 gives -384 both times and does not
    // lay the box out again. The remembered value starts at 0, so the first frame with another
    // edge aligns the box.
    const int height = static_cast<int>(camera->VisibleExtents().Min().y);
    if (height != m_lastCamHeight) {
        m_lastCamHeight = height;
        VerticalAlign();
    }
}

void ScoresController::OnArrowClick()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::SmallArrow});
}
