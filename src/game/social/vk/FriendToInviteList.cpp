/*
 * Keeps the rows of the invite list: Add spawns a row from the template and fills it, Clear
 * destroys them, and Reposition stacks them downwards and sizes the scroll area. Reposition has to
 * follow the adds, since a new row starts at the origin.
 */
#include "game/social/vk/FriendToInviteList.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/widgets/ScrollArea.h"
#include "game/social/vk/FriendToInvite.h"

REGISTER_COMPONENT(FriendToInviteList);

void FriendToInviteList::Describe(Fields& field)
{
    field.Required("FriendTemplate", FriendTemplate);
    field("ScrollableArea", ScrollableArea);
    field("gap", gap);
}

void FriendToInviteList::Clear()
{
    for (const Ref<FriendToInvite>& item : list)
        if (item)
            item->Object().Destroy();
    list.clear();
}

void FriendToInviteList::Add(const VKUser& user)
{
    const Ref<FriendToInvite> item = CreateItem();
    if (item)
        item->Init(user);
}

Ref<FriendToInvite> FriendToInviteList::CreateItem()
{
    const Ref<SceneObject> made = Resources::Spawn(FriendTemplate, {.parent = &Object()});
    const Ref<FriendToInvite> item = made ? made->Get<FriendToInvite>() : nullptr;
    // Thrown before the row is listed, so CreateItem never returns null.
    if (!item)
        throw std::runtime_error(FriendTemplate + " is no FriendToInvite");
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    list.push_back(item);
    return item;
}

void FriendToInviteList::Reposition()
{
    float height = 0;
    // The first row's height is used for all of them.
    if (!list.empty() && list.front())
        height = list.front()->ItemHeight();
    for (size_t index = 0; index < list.size(); ++index)
        if (list[index]) {
            const float i = static_cast<float>(index);
            // With a height of 100 and a gap of 10, the first three rows sit at y 0, -110 and
            // -220.
            list[index]->Object().SetLocalPosition({0, -(height * i) - gap * i, 0});
        }
    const float count = static_cast<float>(list.size());
    // Every row counts with a gap, the last one too: three such rows give 330.
    if (ScrollableArea)
        ScrollableArea->SetContentLength(height * count + gap * count);
}
