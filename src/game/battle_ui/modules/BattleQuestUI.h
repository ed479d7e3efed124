#pragma once

#include "game/battle_ui/modules/InterfaceModuleBase.h"

namespace engine {
class Label;
}

/// The battle's quest with its progress. It also counts the way for a mileage quest.
class BattleQuestUI : public InterfaceModuleBase {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void Initialize();
    void Refresh();
    void OnStatTableVisibility(const EventInfo_B& shown);

    Ref<Label> questProgress;
    Ref<SceneObject> sprComplete;
    bool showQuestProgressOnNextString = false;

    bool isInitiated = false;
    bool needToShow = false;
};
