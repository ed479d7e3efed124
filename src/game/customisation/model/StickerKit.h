#pragma once

#include "game/Engine.h"

/// An object that belongs to one decal, and shows only while that is installed.
class StickerKit : public Component {
public:
    void Describe(Fields& field) override;

    int id = 0;
};
