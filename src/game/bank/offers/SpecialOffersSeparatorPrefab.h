#pragma once

#include "game/Engine.h"
#include "game/bank/offers/SpecialOfferPrefab.h"

namespace engine {
class HitBox;
}

/// The full-height break before each kind of offers, and after the last.
class SpecialOffersSeparatorPrefab : public Component, public ISpecialOffersPagePrefab {
public:
    void Describe(Fields& field) override;

    /// Its box's size from when it woke; a separator made under the hidden page is laid out before it wakes.
    Vector2 FrameSize() const override;
    void SetFrameSize(Vector2 size) { frameSize = size; }
    Ref<SceneObject> MainTransform() const override { return &Object(); }

private:
    void OnWake() override;

    Ref<HitBox> boxCollider;
    Vector2 frameSize{};
};
