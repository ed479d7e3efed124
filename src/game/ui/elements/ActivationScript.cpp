/*
 * Gives an object the element component that fits what it carries, and lets sprite elements be
 * resized only if their picture stretches.
 */
#include "game/ui/elements/ActivationScript.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/DT.h"

REGISTER_COMPONENT(ActivationScriptSprite);
REGISTER_COMPONENT(ActivationScriptTextLabel);
REGISTER_COMPONENT(ActivationScriptTransform);

bool ActivationScriptSprite::CheckResizable() const
{
    if (!Wrapped())
        return false;
    if (Wrapped()->Fit() == SpriteFit::Stretch)
        return true;
    // Any other fit is logged at each attempt to read or set the size.
    DT::LogError("Unsupported Sprite Type! You must assign needed action to {0}.", Wrapped()->Fit());
    return false;
}

Vector3 ActivationScriptSprite::GetSize() const
{
    // A sprite that cannot be resized reports the base element's size instead.
    return CheckResizable() ? Vector3(Wrapped()->Size(), 1) : InterfaceElementBase::GetSize();
}

void ActivationScriptSprite::SetSize(Vector3 size)
{
    if (CheckResizable())
        Wrapped()->SetSize(Vector2(size));
}

Ref<InterfaceElementBase> MiscToolsCommon::GetSceneObjectInterfaceElement(const Ref<SceneObject>& object)
{
    // The label is tested first, so an object with both a label and a sprite is treated as text.
    if (object->Get<Label>())
        return object->GetOrAdd<ActivationScriptTextLabel>();
    if (object->Get<Sprite>())
        return object->GetOrAdd<ActivationScriptSprite>();
    return object->GetOrAdd<ActivationScriptTransform>();
}
