#pragma once

#include "game/battle_ui/chat/BattleChatPanelItemData.h"

#include <optional>

class BaseTurret;

namespace engine {
class Sprite;
} // namespace engine

/// A turret on the minimap, and the base of a unit's icon.
class MinimapIcon : public Component {
public:
    void Describe(Fields& field) override;
    void Setup(const Ref<BaseTurret>& turret);

    Ref<SceneObject> chatMessageWrapper;

protected:
    void OnUpdate() override;
    void Follow(SceneObject& target, bool isFriendly, bool isOwn);

    Ref<Sprite> image;

private:
    Ref<SceneObject> radar; ///< Only the player's own icon shows it.
    Ref<SceneObject> targetTransform;
};

/// A unit on the minimap. The player's own turns with his aim.
class MinimapTankIcon : public MinimapIcon {
public:
    void Setup(int playerId);
    void SetupChatMessage(const BattleChatPanelItemData& data);

private:
    void OnUpdate() override;
    void TurnWithAim() const;

    Ref<VehicleController> player;
    std::optional<BattleChatPanelItemData> chatMessageData;
};
