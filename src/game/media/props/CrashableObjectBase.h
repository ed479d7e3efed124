#pragma once

#include "game/Engine.h"

#include <vector>

/// The base of the props that break, each once.
class CrashableObjectBase : public Component {
public:
    void Describe(Fields& field) override;

    bool IsCrashed() const { return isCrashed; }
    void Crash();

protected:
    CrashableObjectBase() = default;

    void OnStart() override { PreWarm(); }

    /// A prop's own reaction begins with a call of this.
    virtual void CrashItself() { PlayEffects(); }
    void PlayEffects();

private:
    void PreWarm();

    std::vector<std::string> particleEffectPaths;
    Ref<SceneObject> effectPoint;
    bool isCrashed = false;
};
