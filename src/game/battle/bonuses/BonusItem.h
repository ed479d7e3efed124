#pragma once

#include "engine/realtime/NetworkedObject.h"
#include "engine/scene/Layers.h"
#include "game/Engine.h"
#include "game/battle/BonusType.h"
#include "game/battle/bonuses/BonusInfo.h"
#include "game/units/effects/VehicleEffect.h"

#include <vector>

class VehicleController;

namespace engine {
class Drawable;
} // namespace engine

/// A pickup on the map. It belongs to the room, and the master grants it to the first unit that asks.
class BonusItem : public Component, public CreationReceiver {
public:
    using BonusInfo = ::BonusInfo;

    void Describe(Fields& field) override;
    void OnNetworkCreated(const NetworkCreation& creation) override;

    /// A soldier has touched it. The own one counts on his client, and all others on the master.
    void Activate(const Ref<VehicleController>& soldier);

    /// The id of its networked object.
    int Id() const { return networkView->ViewId(); }
    bool IsMapBonus() const { return isMapBonus; }
    Vector3 BonusPosition() const { return bonusPosition; }

    /// Granted, or retired on this client because it lay there before the player came. A taken bonus is hidden.
    bool IsTaken() const { return isTaken; }
    void SetIsTaken(bool taken);

    /// A hidden bonus cannot be touched.
    virtual bool Visible() const { return effect->IsActiveInScene(); }
    void SetVisible(bool visible);

    /// Whether it has been there for longer than the player's unit.
    bool AppearedBeforeMe() const;

    /// Lets it hover over the ground below it. If there is none, the master removes it.
    void SetHeight();
    void DestroyEverywhere() { networkView->DestroyEverywhere(); }

    BonusType bonusType = BonusType::None;
    BonusInfo info;

private:
    /// The part of a `VehicleEffect` that a template states. Without a type there is no effect.
    struct TankEffect {
        void Describe(Fields& field);

        EffectDataParameterType type = EffectDataParameterType::None;
        ModifierType modType = ModifierType::Product;
        float value = 1;
        float duration = 0;
        IEIcon icon = IEIcon::None;
    };

    void OnUpdate() override;
    void OnDestroy() override;

    float rotationSpeed = 60; ///< Degrees a second.
    float levitationHeight = 1;
    Ref<SceneObject> shadow;
    Ref<SceneObject> effect;
    LayerMask terrainMask;
    TankEffect tankEffect;

    Ref<NetworkedObject> networkView;
    std::vector<Ref<Drawable>> renderers;
    Vector3 bonusPosition;
    bool isMapBonus = false;
    bool isTaken = false;
};
