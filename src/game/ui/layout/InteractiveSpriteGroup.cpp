/*
 * Keeps a growing pool of sprite objects and shows as many of them as asked. The pool begins with
 * the given sprite itself; copies are made on demand and stay hidden when the count falls.
 */
#include "game/ui/layout/InteractiveSpriteGroup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/layout/UniAligner.h"

REGISTER_COMPONENT(InteractiveSpriteGroup);

void InteractiveSpriteGroup::Describe(Fields& field)
{
    field("initOnAwake", initOnAwake);
    field.Required("sprite", sprite);
    field.Required("container", container);
    field("uniAligner", uniAligner);
    field("paddingBefore", paddingBefore);
    field("paddingAfter", paddingAfter);
}

void InteractiveSpriteGroup::OnStart()
{
    if (initOnAwake)
        Init();
}

void InteractiveSpriteGroup::Init()
{
    // The check lets both the start and the first update call this without adding the sprite
    // twice.
    if (currentStarsGO.empty())
        AddMember(sprite->Object());
}

void InteractiveSpriteGroup::AddMember(SceneObject& member)
{
    currentStarsGO.push_back(&member);
    if (uniAligner)
        uniAligner->AddItem(member.Get<Widget>(), paddingBefore, paddingAfter);
}

void InteractiveSpriteGroup::UpdateVisibleSpritesCount(int count)
{
    Init();
    while (std::ssize(currentStarsGO) < count)
        AddMember(*sprite->Object().Copy({.parent = container}));

    // After 5, a count of 3 hides the last two; 0 or less hides all.
    for (int i = 0; i < std::ssize(currentStarsGO); ++i)
        currentStarsGO[i]->SetActive(i < count);
    // Adding items does not align them, so one pass follows all the changes.
    if (uniAligner)
        uniAligner->Align();
}
