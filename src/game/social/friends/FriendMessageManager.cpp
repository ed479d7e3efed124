/*
 * Compares the last message ids that the server reports with those the player has seen, and lists
 * the friends whose ids differ. The seen ids are loaded from the preferences as text on
 * construction, and are replaced as conversations are viewed.
 */
#include "game/social/friends/FriendMessageManager.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "game/social/models/Room.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* MARKS_KEY = "LastMessagesId";

} // namespace

bool FriendMessageManager::LoadLastMessagesId()
{
    if (!Preferences::Has(MARKS_KEY))
        return false;
    LastMessagesIdFromsStr(Preferences::GetText(MARKS_KEY));
    return true;
}

FriendMessageManager::Marks FriendMessageManager::StringToDict(std::string_view text)
{
    Marks marks;
    for (const auto& mark : Text::Split(text, "|")) {
        const auto pieces = Text::Split(mark, ":");
        const std::optional<int> friendId = pieces.size() >= 2 ? Text::ParseInt(pieces[0]) : std::nullopt;
        const std::optional<int> messageId = friendId ? Text::ParseInt(pieces[1]) : std::nullopt;
        // One bad or repeated mark discards the whole text: "12:340|12:341" gives no marks, not
        // the first one.
        if (!messageId || marks.Contains(*friendId)) {
            Logger::Warning("<color=yellow>Error: faulty or repeated message mark \"" + std::string(mark) +
                            "\"</color>");
            return {};
        }
        marks.Set(*friendId, *messageId);
    }
    return marks;
}

void FriendMessageManager::UpdateListIdFriend(const Tanks::Models::FriendRoom& room)
{
    // An empty conversation is marked 0, so the friend has a mark and a later first message, say
    // 7, counts as new.
    lastMessagesId.Set(room.friendId, room.messages.empty() ? 0 : room.messages.back().id);
    std::erase(listIdFriend, room.friendId);
}

bool FriendMessageManager::Compare(const Marks& onServer)
{
    listIdFriend.clear();
    for (const auto& [friendId, messageId] : onServer) {
        // A friend without a mark falls back to the server's own id and so compares equal. With
        // 12:340 seen, an answer of 12:345 and 15:7 lists only 12.
        if (lastMessagesId.GetOr(friendId, messageId) != messageId)
            listIdFriend.push_back(friendId);
    }
    isNewMessage = !listIdFriend.empty();
    return isNewMessage;
}

bool FriendMessageManager::ContainsIdFriend(const Tanks::Models::Message& message) const
{
    return message.sender && std::ranges::count(listIdFriend, message.sender->id) > 0;
}
