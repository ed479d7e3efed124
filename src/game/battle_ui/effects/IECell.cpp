/*
 * Draws one cell: a picture and a label with either seconds or a count. SetIsEffect picks the
 * label, while SetTimer and SetCount update their own even when it is hidden, so the calls may
 * come in either order. SetIconName turns a name into a picture and switches the extra objects of
 * the looks.
 */
#include "game/battle_ui/effects/IECell.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/tools/MiscTools.h"

REGISTER_COMPONENT(IECell);

void IECell::Look::Describe(Fields& field)
{
    field("name", name);
    field("sprite", sprite);
    field("objectsToActivate", objectsToActivate);
}

void IECell::Describe(Fields& field)
{
    field.Required("sprite", sprite);
    field.Required("timerTextMesh", timerTextMesh);
    field.Required("countTextMesh", countTextMesh);
    field("isEffect", isEffect);
    field("bonusesData", bonusesData);
}

void IECell::SetIsEffect(bool value)
{
    isEffect = value;
    timerTextMesh->Object().SetActive(isEffect);
    countTextMesh->Object().SetActive(!isEffect);
}

void IECell::SetTimer(int seconds)
{
    timer = std::max(seconds, 0);
    timerTextMesh->SetText(std::to_string(timer));
}

void IECell::SetCount(int value)
{
    count = std::max(value, 0);
    countTextMesh->SetText(std::to_string(count));
}

void IECell::SetIconName(const std::string& name)
{
    // The chosen look's objects go on only after the loop, or a later look that shares one of them
    // would switch it off again. Of two looks with the same name the last wins.
    const Look* chosen = nullptr;
    for (const Look& look : bonusesData) {
        MiscTools::SetObjectsActivity(look.objectsToActivate, false);
        if (look.name == name)
            chosen = &look;
    }
    sprite->SetPicture(chosen ? chosen->sprite : name);
    sprite->SetScale({1, 1});
    if (chosen)
        MiscTools::SetObjectsActivity(chosen->objectsToActivate, true);
}
