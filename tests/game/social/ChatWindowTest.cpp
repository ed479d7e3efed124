#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "game/server/ProfileInfo.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatItem.h"
#include "game/social/chat/ChatPage.h"
#include "game/social/chat/ReadAllMessagesButton.h"
#include "game/social/clans/Clan.h"
#include "game/ui/localisation/Localizer.h"
#include "support/ChatAnswers.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace ChatAnswers;

namespace {

/// The hangar's chat window with friends 1 to 3, and no page yet.
struct ChatWindow : testing::Test {
    void SetUp() override
    {
        window = OpenChatWindow(services);
        FillFriendsList(3);
        chat = window->Get<ChatController>();
    }
    void TearDown() override { window->DestroyNow(); }

    /// The message ids on a page, from its top.
    static std::vector<int> ShownIds(const ChatPage& page)
    {
        std::vector<int> ids;
        for (const Ref<SceneObject>& item : page.ItemObjects())
            ids.push_back(item->Get<ChatItemMessage>()->message.id);
        return ids;
    }

    ChatServices services;
    Ref<SceneObject> window;
    Ref<ChatController> chat;
};

} // namespace

TEST_F(ChatWindow, ARoomTakesOnlyMessagesAboveItsLastId)
{
    chat->ChatDataReceived(CountryAnswer({5, 6}), ChatRoom::Unspecified);
    const Ref<ChatPage> country = chat->PageOf(ChatRoom::Country);
    ASSERT_TRUE(country);
    chat->ChatDataReceived(CountryAnswer({5, 6, 7}), ChatRoom::Unspecified);
    EXPECT_EQ(ShownIds(*country), (std::vector<int>{7, 6, 5})) << "newest at the top, none twice";
    EXPECT_EQ(country->lastId, 7);
}

TEST_F(ChatWindow, AConversationTakesOnlyItsOwnFriendsMessages)
{
    chat->OpenChatWithFriend(FriendsManager::Friends->At(2));
    const Ref<ChatPage> conversation = chat->PageOf(ChatRoom::Friend);
    ASSERT_TRUE(conversation);

    // An answer made for the overview, or for the friend of a page since replaced, names another friend first.
    chat->ChatDataReceived(FriendsAnswer({Conversation(3, {8, 7})}), ChatRoom::Friend);
    EXPECT_TRUE(ShownIds(*conversation).empty());
    EXPECT_EQ(conversation->lastId, std::nullopt);

    // Read from the end, so oldest first: 3 and 9 come, 4 is older than 9.
    chat->ChatDataReceived(FriendsAnswer({Conversation(2, {4, 9, 3})}), ChatRoom::Friend);
    EXPECT_EQ(ShownIds(*conversation), (std::vector<int>{9, 3}));
    EXPECT_EQ(conversation->lastId, 9);
}

TEST_F(ChatWindow, AFullPageDropsItsOldestItemFromEveryList)
{
    const int most = chat->MessagesToShow();
    chat->ChatDataReceived(CountryAnswer(1, most), ChatRoom::Unspecified);
    const Ref<ChatPage> country = chat->PageOf(ChatRoom::Country);
    chat->ChatDataReceived(CountryAnswer(most + 1, 2), ChatRoom::Unspecified);
    FrameLoop::RunFrame();

    EXPECT_EQ(country->ItemCount(), most);
    EXPECT_EQ(ShownIds(*country).back(), 3) << "the two oldest went";
    ASSERT_EQ(static_cast<int>(country->ChatItems().size()), most);
    EXPECT_TRUE(std::ranges::all_of(country->ChatItems(), [](const Ref<ChatItem>& item) { return bool(item); }))
        << "the squad buttons of every item are refreshed with each answer";
    EXPECT_NO_THROW(chat->ChatDataReceived(CountryAnswer(most + 3, 1), ChatRoom::Unspecified));
}

TEST_F(ChatWindow, AFriendsAnswerRebuildsTheOverview)
{
    chat->ChatDataReceived(FriendsAnswer(3), ChatRoom::Friends);
    const Ref<FriendsChatPage> overview = chat->FriendsPage();
    ASSERT_TRUE(overview);
    ASSERT_EQ(overview->FriendLines().size(), 3u);
    EXPECT_EQ(overview->FriendLines().front()->message.content, "see you in battle 33") << "his newest message";

    FillFriendsList(2);
    chat->ChatDataReceived(FriendsAnswer(2), ChatRoom::Friends);
    EXPECT_EQ(overview->FriendLines().size(), 2u) << "the lines of the last answer go at once";
    EXPECT_EQ(overview->lastId, std::nullopt);
}

TEST_F(ChatWindow, TheOverviewShownFirstHasNoLineToTypeIn)
{
    chat->ChatDataReceived(FriendsAnswer(1), ChatRoom::Friends);
    ASSERT_EQ(chat->CurrentRoom(), ChatRoom::Friends);
    EXPECT_FALSE(window->GetInChildren<TextField>(Search::IncludeInactive)->Object().Parent()->IsActiveSelf());
    EXPECT_TRUE(window->GetInChildren<ReadAllMessagesButton>(Search::IncludeInactive)->Object().IsActiveSelf());
}

TEST_F(ChatWindow, TheButtonsOfARequestShowTheirWordsAtFullSizeInEveryLanguage)
{
    std::vector<Ref<Label>> words;
    for (const char* request : {"Hangar/Chat/FriendRequest", "Hangar/Chat/ClanRequest"}) {
        const Ref<SceneObject> row = Resources::Spawn(request, {.parent = window});
        for (const char* button : {"btnOk/Label", "btnCancel/Label"})
            words.push_back(row->Find(button)->Get<Label>());
    }
    for (const LocalizationLanguage language : EnumValues<LocalizationLanguage>()) {
        if (language == LocalizationLanguage::Undefined)
            continue;
        Localizer::SetLanguage(language);
        ASSERT_TRUE(RunUntil(Localizer::Loaded));
        RunFrames(2);
        for (const Ref<Label>& word : words)
            EXPECT_EQ(word->Layout().size, word->Format().size)
                << EnumName(language) << ": " << word->Object().Path() << " \"" << word->PlainText() << "\" shrinks";
    }
}

// The hangar's first loads can all be refused, as they are before a new player has accepted the terms; then the chat
// opens before its country's room exists, and the friends' answer has shown the first page there was: the invitation
// to join a clan, the player's clan's room, or the friends' overview while his clan's answer is still to come.
TEST(ChatButton, OpensOnTheCountrysRoomAlsoWhenItComesAfterTheWindow)
{
    enum class Standing { NoClan, ClanLoaded, ClanAwaited };
    const struct {
        const char* why;
        Standing standing;
        bool clicked;
        bool choosesFriends;
        bool types;
        ChatRoom shown;
    } cases[] = {
        {"the button's room, once it has come", Standing::NoClan, true, false, false, ChatRoom::Country},
        {"the room that he chose meanwhile", Standing::NoClan, true, true, false, ChatRoom::Friends},
        {"his clan's room, where he began a line that would go elsewhere", Standing::ClanLoaded, true, false, true,
         ChatRoom::Clan},
        {"the button's room, as no line goes to the invitation to a clan", Standing::NoClan, true, false, true,
         ChatRoom::Country},
        {"the button's room, as no line goes to the friends' overview", Standing::ClanAwaited, true, false, true,
         ChatRoom::Country},
        {"without the button, the room shown first", Standing::NoClan, false, false, false, ChatRoom::Clan},
    };
    const ChatServices services;
    for (const auto& [why, standing, clicked, choosesFriends, types, shown] : cases) {
        const Ref<SceneObject> window = OpenChatWindow(services);
        FillFriendsList(1);
        const Ref<ChatController> chat = window->Get<ChatController>();
        if (standing == Standing::NoClan) {
            chat->InitClanChatRoom(nullptr);
        } else {
            ProfileInfo::Instance()->SetClan(std::make_shared<Clan>(Clan{.id = 7, .name = "Iron Ravens"}));
            if (standing == Standing::ClanLoaded)
                chat->ChatDataReceived(
                    *Json::Parse(R"({"name": "Iron Ravens", "code": "IR", "messages": [], "requests": []})"),
                    ChatRoom::Clan);
        }
        chat->ChatDataReceived(FriendsAnswer(1), ChatRoom::Friends);
        if (clicked)
            chat->SwitchToPublicChatTab();
        if (choosesFriends)
            chat->SwitchToFriendsTab();
        // On the overview only a name taken from a line's menu can put text there.
        if (types)
            window->GetInChildren<TextField>(Search::IncludeInactive)->SetText("hi");
        chat->ChatDataReceived(CountryAnswer({5}), ChatRoom::Unspecified);
        EXPECT_EQ(chat->CurrentRoom(), shown) << why;
        ProfileInfo::Instance()->SetClan(nullptr);
        window->DestroyNow();
    }
}

// The button that marks all friends' lines read belongs to the friends' overview. Shown there first while he had no
// friend, it hid itself; a friend who comes while another room is shown must not bring it back over that room's field.
TEST(ChatReadAllButton, StaysHiddenInTheCountrysRoomWhenAFriendComesAfterTheFriendsTab)
{
    const ChatServices services;
    const Ref<SceneObject> window = OpenChatWindow(services);
    FriendsManager::Friends.emplace();
    const Ref<ChatController> chat = window->Get<ChatController>();
    chat->ChatDataReceived(CountryAnswer({5}), ChatRoom::Unspecified);
    chat->ChatDataReceived(FriendsAnswer(std::vector<std::string>{}), ChatRoom::Friends);
    const Ref<SceneObject> button = window->Find("Window/btnReadAll");
    ASSERT_TRUE(button);

    chat->SwitchToFriendsTab();
    RunFrames(2);
    ASSERT_EQ(chat->CurrentRoom(), ChatRoom::Friends);
    EXPECT_FALSE(button->IsActiveSelf()) << "no friend, nothing to read";
    chat->SwitchToPublicChatTab();
    RunFrames(2);
    ASSERT_EQ(chat->CurrentRoom(), ChatRoom::Country);

    FillFriendsList(1);
    RunSeconds(5);
    EXPECT_FALSE(button->IsActiveSelf());

    chat->SwitchToFriendsTab();
    RunSeconds(3);
    EXPECT_TRUE(button->IsActiveSelf()) << "his friends' overview has it";
    window->DestroyNow();
}
