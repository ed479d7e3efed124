#pragma once

#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/bodykits/PatternInEditor.h"
#include "game/customisation/shops/BodykitPool.h"

/// The catalogue of camouflage patterns. It holds no masks: a pattern loads its own when it is painted.
class PatternPool : public BodykitPool<Pattern, PatternInEditor> {
public:
    List GetItems() override;

private:
    bool IsOwned(int id) const override;
};
