#pragma once

#include "engine/widgets/PushButton.h"
#include "game/Engine.h"

#include <vector>

/// A button that can be switched off: it then takes no taps, and dims, hides or swaps its parts.
class ActivatedUpDownButton : public PushButton {
public:
    static void SetAlphaForAllWidgets(const Ref<SceneObject>& object, float alpha);

    void Describe(Fields& field) override;

    bool Activated() const { return isActivated; }
    /// What is set before the button wakes shows when it does.
    void SetActivated(bool value);

protected:
    void OnWake() override;
    virtual void UseActivation(bool atWake);

private:
    Ref<SceneObject> activatedGO;
    std::vector<Ref<SceneObject>> activatedObjects;
    Ref<SceneObject> disactivatedGO;
    std::vector<Ref<SceneObject>> disactivatedObjects;
    std::vector<Ref<SceneObject>> objectsToChangeAlpha;
    std::vector<Ref<SceneObject>> objectsToHide;
    float activeAlpha = 1;
    float inactiveAlpha = 0.6f;
    bool alwaysActiveUIItem = false;
    bool isActivated = true;

    bool isInited = false;
};
