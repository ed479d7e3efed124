#pragma once

#include "game/Engine.h"

/// A notice in a list that removes itself after a while; the others then close the gap.
class Alert : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnStart() override { CallAfter(timeToDestroy, BIND(Remove)); }
    void Remove();
    void MoveUp() { Object().SetPosition(Object().Position() + Axis::UP * upDistance); }

    float timeToDestroy = 6;
    float upDistance = 50;
};

/// The layout of a list of kill notices.
class KillAlert : public Component {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> alert;
    Ref<SceneObject> coordinates;
    int count = 0;
    float startYcoord = 30;
    float distanceBetween = 50;
    bool lastDamageTakenFromLandmine = false;
};
