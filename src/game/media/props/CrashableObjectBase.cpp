/*
 * Prewarms the prop's effects at its start, then plays them through the overridable CrashItself
 * when it first breaks.
 */
#include "game/media/props/CrashableObjectBase.h"

#include "engine/content/Fields.h"
#include "game/core/logging/DT.h"
#include "game/media/pools/PoolManager.h"

constexpr int PREWARMED_EFFECTS = 3;

void CrashableObjectBase::Describe(Fields& field)
{
    field("particleEffectPaths", particleEffectPaths);
    field("effectPoint", effectPoint);
}

void CrashableObjectBase::PreWarm()
{
    for (const std::string& path : particleEffectPaths) {
        // An empty path would make the pool manager log an error for each of the three copies.
        if (!path.empty())
            PoolManager::PreWarm(path, PREWARMED_EFFECTS);
    }
}

void CrashableObjectBase::Crash()
{
    // The flag is set before the reaction runs, so a Crash called from within it does nothing.
    if (!std::exchange(isCrashed, true))
        CrashItself();
}

void CrashableObjectBase::PlayEffects()
{
    const Ref<SceneObject> point = effectPoint ? effectPoint : Ref<SceneObject>(&Object());
    for (const std::string& path : particleEffectPaths) {
        if (path.empty())
            DT::LogWarning(&Object(), "Missed reference! An effect of the prop is not set.");
        else if (const Ref<PoolObject> effect = PoolManager::GetObject(path))
            effect->SetOrientation(point->Position(), point->Rotation());
    }
}
