#pragma once

#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

#include <vector>

class Effect;
class TriggerSettings;
class VehicleController;

/// On a unit: keeps a volume's effects, such as splashes, around it for as long as it is inside.
class EffectTrigger : public Component, public ContactListener {
public:
    static constexpr const char* PARENT_OBJECT_NAME = "Effects parent";
    static constexpr const char* TRIGGER_TAG = "Trigger";

    bool IsNeedLabels() const { return isNeedLabels; }

    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;

private:
    /// A volume that the unit is in, with those of its colliders that it touches.
    struct Visit {
        Ref<TriggerSettings> settings;
        std::vector<Ref<Collider>> colliders;
        std::vector<Ref<Effect>> effects;
    };

    void OnWake() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    static std::vector<Ref<Effect>> TakeEffects(const TriggerSettings& settings);
    static void ReturnEffects(const Visit& visit);

    static inline Ref<SceneObject> effectParent;

    std::vector<Visit> visits;
    Ref<VehicleController> vehicle;
    bool isNeedLabels = false;
};
