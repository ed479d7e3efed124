#pragma once

#include "engine/base/OrderedMap.h"

#include <string_view>
#include <vector>

namespace Tanks::Models {
struct FriendRoom;
struct Message;
} // namespace Tanks::Models

/// Remembers the last message that the player has seen from each friend, and so tells who has written since.
class FriendMessageManager {
public:
    using Marks = engine::OrderedMap<int, int>; ///< A message's id by the friend's.

    FriendMessageManager() { LoadLastMessagesId(); }

    /// False if none are stored.
    bool LoadLastMessagesId();
    void LastMessagesIdFromsStr(std::string_view text) { lastMessagesId = StringToDict(text); }

    /// Reads "12:340|15:0". A faulty text is a warning, and gives no marks.
    static Marks StringToDict(std::string_view text);

    /// The player has seen this conversation to its end.
    void UpdateListIdFriend(const Tanks::Models::FriendRoom& room);

    /// Finds the friends with new messages, and tells whether there are any. One without a mark never has.
    bool Compare(const Marks& onServer);
    bool IsNewMessage() const { return isNewMessage; }
    bool ContainsIdFriend(const Tanks::Models::Message& message) const;

private:
    Marks lastMessagesId;
    std::vector<int> listIdFriend;
    bool isNewMessage = false;
};
