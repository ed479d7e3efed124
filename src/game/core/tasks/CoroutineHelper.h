#pragma once

#include "game/Engine.h"

#include <functional>

/// A host that outlives scenes, for the routines of code that has no component of its own.
class CoroutineHelper : public Component {
public:
    /// `CoroutineHelper::Start([&] { return Download(name); })`
    static Routine Start(const std::function<Routine()>& start) { return RunOn(*instance, start); }
    static void Stop(const Routine& routine) { routine.Stop(); }

private:
    void OnWake() override;

    static inline Ref<CoroutineHelper> instance;
};
