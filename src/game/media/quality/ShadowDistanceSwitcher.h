#pragma once

#include "game/Engine.h"

/// Sets how far shadows reach for as long as it exists.
class ShadowDistanceSwitcher : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnDestroy() override;

    float shadowDistance = 400;
    float storedShadowDistance = 0;
};
