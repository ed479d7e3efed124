#pragma once

#include "game/Engine.h"

class Decal;

/// An object that belongs to one decal, and shows only while that is installed.
class StickerKit : public Component {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> MyTransform() const { return &Object(); }

    /// Once the decal can no longer change, which is outside the hangar, an object that does not fit is destroyed.
    virtual void TryActivate(const Decal* decal);

    int id = 0;
};
