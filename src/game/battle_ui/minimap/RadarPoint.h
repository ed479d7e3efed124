#pragma once

#include "game/battle_ui/chat/BattleChatPanelItemData.h"

#include <optional>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

/// A unit on the radar.
class RadarPoint : public Component {
public:
    void Describe(Fields& field) override;

    const Ref<VehicleController>& Target() const { return target; }
    void SetTarget(Ref<VehicleController> unit);
    bool IsMain() const { return isMain; }
    void SetIsMain(bool value);

    /// Hides a unit that is out of range.
    void Redraw();
    /// Keeps a unit that is out of range on the rim.
    void RedrawForELM();
    void Colorize();
    void SetupChatMessage(const BattleChatPanelItemData& data);

    Ref<SceneObject> chatMessageWrapper;

private:
    void OnWake() override;
    void OnUpdate() override;
    Vector3 PlaceOnRadar() const;

    Ref<Sprite> mainPoint;
    std::vector<Ref<Sprite>> additionalSpritesToScale;

    Ref<VehicleController> target;
    bool isMain = false;
    float maxPointDistance = 0;
    Vector2 regularScale{1, 1};
    std::optional<BattleChatPanelItemData> chatMessageData;
};
