/*
 * Ties the shared pool to decals, adding an import and an ownership test.
 */
#pragma once

#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/shops/BodykitPool.h"

/// The catalogue of weapons.
class DecalPool : public BodykitPool<Decal, DecalInEditor> {
public:
    List GetItems() override;

private:
    bool IsOwned(int id) const override;
};
