#pragma once

#include "engine/base/Color.h"
#include "game/battle_ui/chat/BattleChatPanelItemData.h"

#include <optional>

class UniAlignerBase;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One line of the feed: who said what, or who killed whom.
class BattleChatPanelItem : public Component {
public:
    void Describe(Fields& field) override;

    void Setup(const BattleChatPanelItemData& record);
    void SetActive(bool active) const { wrapper->SetActive(active); }

private:
    void OnUpdate() override;
    void ShowSender() const;
    void ShowVictim(const std::string& name) const;
    void ShowCommand() const;
    /// The record that `Setup` took; there is none before.
    const BattleChatPanelItemData& Shown() const;
    Color ColorOf(int playerId) const;
    std::string Clipped(const Label& label, std::string_view name) const;

    Ref<SceneObject> wrapper;
    Ref<Sprite> sprFlag;
    Ref<Label> lblPlayerNick;
    Ref<Label> lblMessage;
    float lblPlayerNickMaxWidth = 300;
    Color ownColor, allyColor, enemyColor, messageColor;
    Ref<Sprite> skull;
    Ref<SceneObject> chatIcon;
    Ref<UniAlignerBase> aligner;

    std::optional<BattleChatPanelItemData> data;
};
