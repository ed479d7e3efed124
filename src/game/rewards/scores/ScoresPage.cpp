/*
 * Builds and lays out the scrollable lists of the leaderboards. Init measures the row template and
 * empties the page, AddItem turns one entry into a row stored by id, and Reposition stacks the
 * rows, numbers them and picks the highlighted one, to which the next OnUpdate scrolls. The
 * players' page also asks the server to befriend network friends it comes across, while the
 * friends' and clans' pages place an extra row below the stored ones. Hover and press on the
 * list's background feed one static flag that the pages share.
 */
#include "game/rewards/scores/ScoresPage.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/value/Json.h"
#include "engine/web/WebForm.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Touchable.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/scores/InviteItem.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/social/SocialSettings.h"
#include "game/social/clans/Clan.h"
#include "game/social/friends/FriendsManager.h"
#include "game/social/menus/MenuBehaviour.h"
#include "game/social/models/Player.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <ranges>

// ScoresPage itself is not registered: its AddItem is pure virtual, so only the concrete pages can
// be created.
REGISTER_COMPONENT(ScoresPagePlayers);
REGISTER_COMPONENT(FriendsScoresPage);
REGISTER_COMPONENT(ScoresPageClans);

namespace {

float HeightOf(const Ref<SceneObject>& object)
{
    // A missing object or one without an area counts as height 0, so the layout sums still work.
    if (!object)
        return 0;
    const std::optional<Rect> area = AreaOf(*object);
    return area ? area->Size().y : 0;
}

} // namespace

void ScoresPage::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void ScoresPage::Describe(Fields& field)
{
    field("scrollArea", scrollArea);
    field("itemTemplate", itemTemplate);
    field("scoresMenuBehaviour", scoresMenuBehaviour);
    field("placeKey", placeKey);
}

Ref<SceneObject> ScoresPage::NewPageObject(std::string name, const Ref<ScrollArea>& area)
{
    // Without an area the object is created with a null parent.
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), area ? Ref(&area->Object()) : nullptr);
    object->SetLocalPosition({0, 0, 0});
    return object;
}

void ScoresPage::OnWake()
{
    if (!instance)
        instance = this;
}

void ScoresPage::OnStart()
{
    // Create assigns scrollArea only after it has added the component, so binding waits for the
    // start, when the area is known.
    BindPointer(true);
}

void ScoresPage::OnDestroy()
{
    OnSceneUnloaded();
    // The flag is shared by the pages, so a page clears it only when its own list is hovered or
    // pressed; otherwise it would end a hold that belongs to another page.
    if (isScoresOver || isScrollDown)
        isScrolling = false;
}

void ScoresPage::OnSceneUnloaded()
{
    BindPointer(false);
}

void ScoresPage::BindPointer(bool bind)
{
    // Makes repeated calls harmless: OnSceneUnloaded may run first and OnDestroy calls it again,
    // yet the handlers are removed once.
    if (!scrollArea || bind == isPointerBound)
        return;
    const Ref<Touchable> background = scrollArea->BackgroundItem();
    if (!background)
        return;
    // Set only after the background was found, so a call that returned early can be repeated later
    // and still bind.
    isPointerBound = bind;
    if (bind) {
        background->hoverOver += BIND(OnPointerOver);
        background->down += BIND(OnPointerDown);
        background->hoverOut += BIND(OnPointerOut);
        background->released += BIND(OnPointerUp);
    } else {
        // Must mirror the list above: a handler added there and not removed here would outlive the
        // page's binding.
        background->hoverOver -= BIND(OnPointerOver);
        background->down -= BIND(OnPointerDown);
        background->hoverOut -= BIND(OnPointerOut);
        background->released -= BIND(OnPointerUp);
    }
}

void ScoresPage::OnPointerOver()
{
    isScoresOver = true;
    isScrolling = true;
}

void ScoresPage::OnPointerDown()
{
    isScrollDown = true;
    isScrolling = true;
}

void ScoresPage::OnPointerOut()
{
    isScoresOver = false;
    // A drag that leaves the list keeps its hold. After down and out, isScoresOver is false but
    // isScrollDown is true, so isScrolling stays true until the release.
    if (!isScoresOver && !isScrollDown)
        isScrolling = false;
}

void ScoresPage::OnPointerUp()
{
    // A release ends the hold even with the pointer still over the list; the next hover or press
    // starts it again.
    isScrolling = false;
    isScrollDown = false;
}

void ScoresPage::Init()
{
    pageItems.clear();
    // The template must be set before Init, since rows are spaced by this height; without a
    // template it is 0 and only the gap separates them.
    itemHeight = HeightOf(itemTemplate);
    // A virtual call, so the friends' page drops its invite row here too.
    Clear();
}

void ScoresPage::Clear()
{
    pageItems.clear();
    highlightedItem = nullptr;
    // Goes through the children of the object and not through pageItems, because the row for
    // creating a clan is a child that is never stored.
    const auto children = Object().Children();
    for (const auto& child : std::views::reverse(children))
        child->Destroy();
}

std::vector<Ref<ScoresItem>> ScoresPage::Items() const
{
    std::vector<Ref<ScoresItem>> items;
    items.reserve(pageItems.size());
    for (const auto& [id, item] : pageItems)
        items.push_back(item);
    return items;
}

void ScoresPage::Store(int id, Ref<ScoresItem> item)
{
    // A vector with a linear search keeps the order of addition, from which Reposition derives
    // offsets and missing places; a sorted map would reorder the rows by id.
    const auto same = std::ranges::find(pageItems, id, &std::pair<int, Ref<ScoresItem>>::first);
    if (same != pageItems.end())
        same->second = std::move(item);
    else
        pageItems.emplace_back(id, std::move(item));
}

float ScoresPage::Gap() const
{
    const Ref<ScoresController> box = ScoresController::Instance();
    // Spacing comes from the leaderboard box; 8 is used while there is no box.
    return box ? box->SpaceBetweenItems() : 8;
}

float ScoresPage::VisibleLength() const
{
    return scrollArea ? scrollArea->VisibleLength() : 0;
}

Ref<ScoresItem> ScoresPage::Reposition()
{
    const float gap = Gap();
    const int count = static_cast<int>(pageItems.size());
    // Leaves room for one row more than the page holds. With height 100, gap 8 and 5 rows this is
    // 600 + 32 = 632.
    contentLength = itemHeight * static_cast<float>(count + 1) + gap * static_cast<float>(count - 1);
    const float visible = VisibleLength();
    // Content that fits the area has nowhere to scroll: every row is in view at 0.
    const float range = contentLength - visible;

    highlightedItem = nullptr;
    int number = 0;
    for (const auto& [id, item] : pageItems) {
        // Counted before the null check, so an empty entry keeps its slot and later rows do not
        // move up.
        ++number;
        if (!item)
            continue;
        // Rows run downwards from 0: with height 100 and gap 8 the third row lies at -216.
        const float y = -static_cast<float>(number - 1) * (itemHeight + gap);
        item->Object().SetLocalPosition({0, y, 0});
        // A place that came with the entry is kept, so a list may start at place 120. A number
        // given here stays as well, since the place is then no longer 0.
        if (item->Place() == 0)
            item->SetPlace(number);
        // Centres the row in the visible part: the row's middle less half the visible length, as a
        // share of the scrollable range. With height 100, gap 8, 5 rows and 332 visible, range is
        // 300 and the third row gets (50 + 216 - 166) / 300 = 0.33, while the first gets about
        // -0.39.
        item->SetScrollPosition(range > 0 ? (itemHeight * 0.5f - y - visible * 0.5f) / range : 0);
        if (item->IsHighlightedItem()) {
            // If several rows report themselves highlighted, the last one wins.
            highlightedItem = item;
            scrollToHighlightedItem = true;
        }
    }
    return highlightedItem;
}

void ScoresPage::OnUpdate()
{
    // The exchange stands first so that the request is used up even when there is no row or area.
    // The list jumps once for each request and is then free to be scrolled by hand.
    if (!std::exchange(scrollToHighlightedItem, false) || !highlightedItem || !scrollArea)
        return;
    scrollArea->SetValue(highlightedItem->ScrollPosition());
}

// Players.

void ScoresPagePlayers::Init()
{
    ScoresPage::Init();
    // Uses the injected broker, so Construct must have run before Init.
    broker->Receive<NickNameChangedMessage>().Subscribe(BIND(OnNickNameChanged));
}

void ScoresPagePlayers::OnSceneUnloaded()
{
    ScoresPage::OnSceneUnloaded();
}

void ScoresPagePlayers::AddItem(const Value& entry)
{
    const auto player = std::make_shared<Tanks::Models::Player>(JsonPrefs(entry.IsDictionary() ? entry : Value()));
    const JsonPrefs record(entry.IsDictionary() ? entry : Value());
    // Listing a player can send a friend request as a side effect.
    AddSocialFriendToFriends(player);

    const int place = record.ValueInt(engine::social::board::PLACE);
    const std::string country = Text::Lower(record.ValueString(engine::social::board::COUNTRY_CODE));
    const Ref<ScoresItemPlayer> row = ScoresItem::Create<ScoresItemPlayer>(&Object(), itemTemplate);
    row->Init(player, place, placeKey == engine::social::board::WORLD ? country : std::string(), scoresMenuBehaviour);
    // Stored under the player's id, which UpdatePlayer and OnNickNameChanged compare against.
    Store(player->id, row);
}

void ScoresPagePlayers::UpdatePlayer(const Tanks::Models::Player& player)
{
    for (const auto& [id, item] : pageItems) {
        if (id != player.id || !item)
            continue;
        if (const Ref<ScoresItemPlayer> row = item.As<ScoresItemPlayer>())
            row->UpdateData(std::make_shared<Tanks::Models::Player>(player));
    }
}

void ScoresPagePlayers::OnNickNameChanged()
{
    for (const auto& [id, item] : pageItems) {
        if (id == profile->profileId && item)
            item->UpdateNameLabel(profile->PlayerName());
    }
}

bool ScoresPagePlayers::CanAskForSocialFriends()
{
    return SocialSettings::Platform() != SocialPlatform::Undefined && !FriendsManager::SocialFriendsUids().empty();
}

void ScoresPagePlayers::AddSocialFriendToFriends(std::shared_ptr<Tanks::Models::Player> player)
{
    const auto& social = player->social;
    if (!social)
        return;
    const auto& uids = FriendsManager::SocialFriendsUids();
    // Only a player whose uid is among the network friends, and who is not yet a friend in the
    // game, gets past this point.
    if (std::ranges::count(uids, social->uid) == 0 || FriendsManager::CheckIfAlreadyFriends(player->id))
        return;
    // The method is static and cannot reach the page's profile member, hence the global instance.
    // The player's own entry is skipped.
    if (player->id == ProfileInfo::Instance()->profileId || !CanAskForSocialFriends())
        return;
    // Not awaited, so rows go on being added while the requests are under way.
    SendSocialFriend(player->id);
}

// The id is taken by value because the coroutine outlives the call that started it.
Task<> ScoresPagePlayers::SendSocialFriend(int playerId)
{
    WebForm form;
    form.Add(engine::social::request::PLAYER_ID, playerId);
    FriendsManager::AddSocialFriendsToRequest(form);
    const Http::Response asked = co_await Http::Ask("/player/addFriend", form);
    // Checked again because platform and friend list may have changed during the wait; the
    // acceptance is sent only after a request without errors.
    if (asked.HaveErrors() || !CanAskForSocialFriends())
        co_return;
    WebForm accept;
    accept.Add(engine::social::request::PLAYER_ID, playerId);
    FriendsManager::AddSocialFriendsToRequest(accept);
    co_await Http::Ask("/player/acceptFriend", std::move(accept));
}

// Friends.

void FriendsScoresPage::Describe(Fields& field)
{
    ScoresPagePlayers::Describe(field);
    field("inviteItemTemplate", inviteItemTemplate);
}

void FriendsScoresPage::OnWake()
{
    ScoresPagePlayers::OnWake();
    if (const Ref<ScoresController> box = Object().GetInParents<ScoresController>()) {
        // Taken from the enclosing box before Init, which measures the template. With no box
        // above, the values read in Describe stay in force.
        itemTemplate = box->PlayerItemTemplate();
        scoresMenuBehaviour = box->PlayerMenuBehaviour();
    }
    Init();
}

void FriendsScoresPage::OnEnable()
{
    SetActiveInviteItem(false);
}

void FriendsScoresPage::Clear()
{
    ScoresPagePlayers::Clear();
    if (inviteItem)
        inviteItem->Object().Destroy();
    // Reposition builds a new invite row only while this is null.
    inviteItem = nullptr;
}

Ref<ScoresItem> FriendsScoresPage::Reposition()
{
    // The base computes contentLength from scratch, so the length added below does not pile up
    // over repeated calls.
    highlightedItem = ScoresPagePlayers::Reposition();
    if (SocialSettings::PlatformFacebook() || !inviteItemTemplate)
        return highlightedItem;

    if (!inviteItem) {
        const Ref<SceneObject> row = inviteItemTemplate->Copy({.parent = &Object()});
        row->SetLocalScale({1, 1, 1});
        row->SetActive(true);
        inviteItem = row->Get<InviteItem>();
        inviteItemHeight = HeightOf(row);
    }
    if (inviteItem) {
        const auto count = static_cast<float>(pageItems.size());
        // One slot below the last row: with 5 rows, height 100 and gap 8 the last lies at -432 and
        // this one at -540.
        inviteItem->Object().SetLocalPosition({0, -count * (itemHeight + Gap()), 0});
        contentLength += inviteItemHeight + Gap();
    }
    // The row is placed and its length counted, but it stays hidden until
    // SetActiveInviteItem(true) is called.
    SetActiveInviteItem(false);
    return highlightedItem;
}

void FriendsScoresPage::SetActiveInviteItem(bool active)
{
    if (inviteItem)
        inviteItem->Object().SetActive(active);
}

// Clans.

void ScoresPageClans::AddItem(const Value& entry)
{
    const JsonPrefs record(entry.IsDictionary() ? entry : Value());
    const std::shared_ptr<Clan> clan = Clan::Create(record);
    const Ref<ScoresItemClan> row = ScoresItem::Create<ScoresItemClan>(&Object(), itemTemplate);
    row->Init(clan, record.ValueInt(engine::social::clan::PLACE), scoresMenuBehaviour);
    Store(clan->id, row);
}

Ref<ScoresItem> ScoresPageClans::Reposition()
{
    const Ref<ScoresItem> result = ScoresPage::Reposition();
    const Ref<ScoresController> box = ScoresController::Instance();
    // The extra row is left out for a player who has a clan or is below the required level, and
    // when the box or its template is absent.
    if (profile->Clan() || profile->Level() < GameData::accountManagementMinLevel || !box ||
        !box->CreateClanItemTemplate())
        return result;

    // Deliberately not passed to Store, so it gets no place and is not counted as a clan.
    const Ref<ScoresItemCreateClan> row =
        ScoresItem::Create<ScoresItemCreateClan>(&Object(), box->CreateClanItemTemplate());
    const auto count = static_cast<float>(pageItems.size());
    row->Object().SetLocalPosition({0, -count * (itemHeight + Gap()), 0});
    contentLength += HeightOf(box->CreateClanItemTemplate()) + Gap();
    return result;
}
