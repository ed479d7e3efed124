#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
struct PageChangedMessage;
struct UnitSelectedMessage;

/// The turntable. It turns the selected unit, or in the weapon shop the weapon stand, which is its own object.
class HangarItemRotation : public Component {
public:
    static Ref<HangarItemRotation> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    /// The stand, on which a weapon is put when it leaves the soldier's hands.
    Ref<SceneObject> Weapons() const { return &Object(); }
    /// By one frame's worth of so many degrees a second.
    void Rotate(float speed);

private:
    void OnWake() override;
    void OnHangarStarted();
    void OnUnitSelected(const UnitSelectedMessage& message);
    void OnPageChanged(const PageChangedMessage& message);
    void SelectItem();

    static inline Ref<HangarItemRotation> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<SceneObject> selectItem;
    int selectVehicleId = 0; ///< 0 is none.
    bool init = false;
};
