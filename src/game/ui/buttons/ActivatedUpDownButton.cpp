/*
 * Keeps a button's touch state, its swapped objects and its transparency in step with isActivated.
 * OnWake and SetActivated both end in UseActivation, which works everything out anew from that
 * flag, so running it again does no harm. Until OnWake has run, SetActivated only stores the flag.
 */
#include "game/ui/buttons/ActivatedUpDownButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/tools/MiscTools.h"

REGISTER_COMPONENT(ActivatedUpDownButton);

void ActivatedUpDownButton::SetAlphaForAllWidgets(const Ref<SceneObject>& object, float alpha)
{
    if (!object)
        return;
    // An object that carries both a sprite and a label gets the alpha on both.
    if (const Ref<Sprite> sprite = object->Get<Sprite>())
        sprite->SetAlpha(alpha);
    if (const Ref<Label> label = object->Get<Label>())
        label->SetAlpha(alpha);
}

void ActivatedUpDownButton::Describe(Fields& field)
{
    PushButton::Describe(field);
    field("activatedGO", activatedGO);
    field("activatedObjects", activatedObjects);
    field("disactivatedGO", disactivatedGO);
    field("disactivatedObjects", disactivatedObjects);
    field("objectsToChangeAlpha", objectsToChangeAlpha);
    field("objectsToHide", objectsToHide);
    field("activeAlpha", activeAlpha);
    field("inactiveAlpha", inactiveAlpha);
    field("alwaysActiveUIItem", alwaysActiveUIItem);
    field("isActivated", isActivated);
}

void ActivatedUpDownButton::OnWake()
{
    PushButton::OnWake();
    isInited = true;
    UseActivation(true);
}

void ActivatedUpDownButton::SetActivated(bool value)
{
    // The exchange comes first, so the value is stored even before waking; a repeated value
    // applies nothing.
    if (std::exchange(isActivated, value) != value && isInited)
        UseActivation(false);
}

void ActivatedUpDownButton::UseActivation(bool)
{
    // With alwaysActiveUIItem the item stays enabled in the switched-off state too, and only the
    // look changes.
    if (const Ref<Touchable> touchable = Item())
        touchable->SetEnabled(alwaysActiveUIItem || isActivated);
    MiscTools::SetObjectsActivity(false, downObject);
    MiscTools::SetObjectsActivity(isActivated, activatedGO);
    MiscTools::SetObjectsActivity(!isActivated, disactivatedGO);
    MiscTools::SetObjectsActivity(activatedObjects, isActivated);
    MiscTools::SetObjectsActivity(disactivatedObjects, !isActivated);
    for (const Ref<SceneObject>& object : objectsToChangeAlpha)
        SetAlphaForAllWidgets(object, isActivated ? activeAlpha : inactiveAlpha);
    // These objects stay active and become fully transparent, unlike the ones swapped above.
    for (const Ref<SceneObject>& object : objectsToHide)
        SetAlphaForAllWidgets(object, isActivated ? activeAlpha : 0);
}
