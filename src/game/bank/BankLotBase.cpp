/*
 * Gives bank frames their shared background and button, from which come their size and their click
 * handling.
 */
#include "game/bank/BankLotBase.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"

void BankLotBase::Describe(Fields& field)
{
    field("bgSprite", bgSprite);
    field("btn", btn);
}

Vector2 BankLotBase::Size() const
{
    if (!bgSprite)
        return {};
    const Vector3 scale = bgSprite->Object().LocalScale();
    return bgSprite->Size() * Vector2(scale.x, scale.y);
}

void BankLotBase::Initialize(const std::vector<std::any>&) {}

void BankLotBase::SetBtnAction(Delegate<Ref<Touchable>> action)
{
    // Actions add up: a second call leaves the first in place, and both run on a click.
    if (btn)
        btn->clicked += std::move(action);
}
