#pragma once

#include "game/customisation/model/StickerKit.h"

#include <vector>

/// One sticker that shows any of several decals, by shifting its texture.
class StickerKitZQ : public StickerKit {
public:
    struct StickerOffset {
        void Describe(Fields& field);

        int id = 0;
        Vector2 value{0, 0};
    };

    void Describe(Fields& field) override;
    void TryActivate(const Decal* decal) override;

    std::vector<StickerOffset> offsets;
};
