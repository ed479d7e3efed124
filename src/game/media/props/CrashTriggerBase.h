#pragma once

#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

#include <vector>

class CrashableObjectBase;

/// Breaks a group of props.
class CrashTriggerBase : public Component {
public:
    void Describe(Fields& field) override;

    void CallCrash();

private:
    std::vector<Ref<CrashableObjectBase>> crashableObjects;
};

/// Breaks them at the first touch of anything.
class CrashTriggerCollision : public CrashTriggerBase, public ContactListener {
public:
    void OnTriggerEntered(Collider&) override { CallCrash(); }
    void OnCollisionStarted(const Collision&) override { CallCrash(); }
};

class CrashTriggerShot : public CrashTriggerBase {
public:
    void ReceiveShot() { CallCrash(); }
};
