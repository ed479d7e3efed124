#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
class SpriteSheet;
} // namespace engine

/// One sector's view on the wheel: its colour, the picture of its prize and the amount.
class WheelSector : public Component {
public:
    void Describe(Fields& field) override;

    void SetBgColor(Color color);
    void SetIcon(const std::shared_ptr<SpriteSheet>& collection, std::string_view spriteName);
    void SetIcon(const std::shared_ptr<SpriteSheet>& collection, int spriteId);
    void SetValueText(std::string_view text);

    Ref<Sprite> GetIcon() const { return icon; }
    std::string GetValue() const;

private:
    Ref<Sprite> background;
    Ref<Sprite> icon;
    Ref<Label> valueText;
};
