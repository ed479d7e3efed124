#pragma once

#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

class SoldierController;

namespace engine {
class LowPassFilter;
}

/// A trigger zone, such as a house, in which the player hears some of the map's sounds muffled.
class ActivateLowPassFilter : public Component, public ContactListener {
public:
    void Describe(Fields& field) override;

    void OnTriggerEntered(Collider& other) override;

    /// Once the player has been inside, whoever leaves turns the filters off.
    void OnTriggerExited(Collider& other) override;

private:
    void EnableFilters(bool enabled) const;

    std::vector<Ref<LowPassFilter>> filtres;
    Ref<SoldierController> me;
};
