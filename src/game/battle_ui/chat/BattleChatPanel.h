/*
 * Declares the panel that gathers commands and kills into one queue and shows it through a fixed
 * set of rows, with the last panel to wake reachable through a static reference.
 */
#pragma once

#include "game/battle_ui/chat/BattleChatPanelItemData.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/EventInfo.h"

#include <deque>
#include <vector>

class BattleChatPanelItem;
class IMessageBrokerGlobal;
struct MessageBoxChangeVisibilityMessage;

/// The feed of the latest kills and quick commands, newest first.
class BattleChatPanel : public InterfaceModuleBase {
public:
    static Ref<BattleChatPanel> Instance() { return instance; }
    static bool OnScreen() { return instance && instance->IsActive(); }

    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void CreateRows();
    void Add(const BattleChatPanelItemData& record);

    void OnBattleChatCommand(const EventInfo_U& command) { Add(BattleChatPanelItemData::OfCommand(command)); }
    // Only remembered here: OnTankKilled makes the record, and takes the cause from this if the
    // victim is the same.
    void OnTankKilledInfo(const EventInfo_II& cause) { lastDamage = cause; }
    void OnTankKilled(const EventInfo_II& kill);
    void OnWindowChangeVisibility(const EventInfo_B& visible);
    void OnMessageBoxChangeVisibility(const MessageBoxChangeVisibilityMessage& message);
    void OnStatTableHideClick();

    // Null until a panel has woken, hence the test in OnScreen.
    static inline Ref<BattleChatPanel> instance;

    Ref<SceneObject> itemsParent;
    Ref<BattleChatPanelItem> lineTemplate;
    bool itemsDirection = true; ///< Downwards.
    float itemHeight = 60;
    float distanceBetweenItems = 10;

    // Row i shows itemsData[i], and Add keeps the queue no longer than this list.
    std::vector<Ref<BattleChatPanelItem>> rows;
    std::deque<BattleChatPanelItemData> itemsData;
    EventInfo_II lastDamage; ///< A victim, and the type of the shell that killed him.
};
