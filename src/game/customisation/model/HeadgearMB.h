#pragma once

#include "game/Engine.h"

/// Puts the holiday hat on a soldier's head while the server says that it is the New Year.
class HeadgearMB : public Component {
public:
    void Describe(Fields& field) override;

    void SpecialObjectsLoading();

protected:
    void OnWake() override { SpecialObjectsLoading(); }

private:
    Ref<SceneObject> newYearHat;
};
