#pragma once

#include "game/Engine.h"

class HintManager;

/// Reloads the player's weapon at its key or its button.
class ForceReload : public Component {
public:
    void Describe(Fields& field) override;
    void OnClick();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnMainTankAppeared() { wrapper->SetActive(true); }

    Ref<SceneObject> wrapper;
    Ref<HintManager> hintManager;
};
