#pragma once

#include "game/ui/elements/InterfaceExtensions.h"

/// A sprite element that can also be resized, if its picture stretches.
class ActivationScriptSprite : public InterfaceExtensions::Sprite {
public:
    Vector3 GetSize() const override;
    void SetSize(Vector3 size) override;

private:
    bool CheckResizable() const;
};

class ActivationScriptTextLabel : public InterfaceExtensions::TextMesh {};

class ActivationScriptTransform : public InterfaceElementBase {};

namespace MiscToolsCommon {

/// The element for an object's label, or else its sprite, or else the bare object. It is added if need be.
Ref<InterfaceElementBase> GetSceneObjectInterfaceElement(const Ref<SceneObject>& object);

} // namespace MiscToolsCommon
