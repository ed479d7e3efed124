/*
 * Holds the friend rows of the invite page with the template and scroll area they use, and lends
 * the row list out read-only, so that rows change only through its own methods.
 */
#pragma once

#include "game/Engine.h"

#include <vector>

class FriendToInvite;
namespace engine {
class ScrollArea;
}
class VKUser;

/// The rows of the invite page, one under the other.
class FriendToInviteList : public Component {
public:
    void Describe(Fields& field) override;

    void Clear();
    void Add(const VKUser& user);
    void Reposition();
    Ref<FriendToInvite> CreateItem();

    const std::vector<Ref<FriendToInvite>>& Items() const { return list; }

private:
    std::string FriendTemplate;
    Ref<ScrollArea> ScrollableArea;
    float gap = 8;
    std::vector<Ref<FriendToInvite>> list;
};
