#pragma once

#include "game/battle/map/props/NoisyCrashable.h"

/// A prop that leaves its broken version behind.
class CrashableObjectReplace : public NoisyCrashable {
public:
    void Describe(Fields& field) override;

private:
    void CrashItself() override;

    Ref<SceneObject> crashObject;
};
