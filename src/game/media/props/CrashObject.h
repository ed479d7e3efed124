#pragma once

#include "game/Engine.h"

/// A prop with a whole and a broken look.
class CrashObject : public Component {
public:
    void Describe(Fields& field) override;

    void Crash();

private:
    Ref<SceneObject> defaultVersion;
    Ref<SceneObject> crashVersion;
};
