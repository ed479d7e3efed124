/*
 * Gives the layout a separator's size, read from its hit box until a size is stored.
 */
#include "game/bank/offers/SpecialOffersSeparatorPrefab.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"

REGISTER_COMPONENT(SpecialOffersSeparatorPrefab);

void SpecialOffersSeparatorPrefab::Describe(Fields& field)
{
    field.Required("boxCollider", boxCollider);
}

// A zero vector counts as unset, so storing zeros brings the box's size back.
Vector2 SpecialOffersSeparatorPrefab::FrameSize() const
{
    return frameSize == Vector2{} ? boxCollider->Size() : frameSize;
}

void SpecialOffersSeparatorPrefab::OnWake()
{
    frameSize = boxCollider->Size();
}
