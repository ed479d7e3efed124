/*
 * Recolours the listed objects whenever the touchable goes down or up. Both events run
 * ApplyColors, which asks the touchable for its present state. OnDisable unsubscribes through
 * source, which OnEnable sets.
 */
#include "game/ui/buttons/Tarvik2UpDownButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"

REGISTER_COMPONENT(Tarvik2UpDownButton);

void Tarvik2UpDownButton::Describe(Fields& field)
{
    Control::Describe(field);
    field("objectsToChangeColor", objectsToChangeColor);
    field("upStateSpriteColor", upStateSpriteColor);
    field("downStateSpriteColor", downStateSpriteColor);
    field("upStateLabelColor", upStateLabelColor);
    field("downStateLabelColor", downStateLabelColor);
}

void Tarvik2UpDownButton::OnEnable()
{
    source = Item();
    source->down += BIND(ApplyColors);
    source->up += BIND(ApplyColors);
    // No event may come for a while, so the present state is shown at once.
    ApplyColors();
}

void Tarvik2UpDownButton::OnDisable()
{
    if (!source)
        return;
    source->down -= BIND(ApplyColors);
    source->up -= BIND(ApplyColors);
}

void Tarvik2UpDownButton::ApplyColors()
{
    // Without a source, as before the first OnEnable, the button counts as up.
    const bool isDown = source && source->IsDown();
    for (const Ref<SceneObject>& object : objectsToChangeColor) {
        if (const Ref<Sprite> sprite = object->Get<Sprite>())
            sprite->SetColor(isDown ? downStateSpriteColor : upStateSpriteColor);
        if (const Ref<Label> label = object->Get<Label>())
            label->SetColor(isDown ? downStateLabelColor : upStateLabelColor);
    }
}
