#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

/// The player's graphics level, and the routine that puts it into the scenery. It lives as long as the game runs, so a
/// level takes effect the same way from the settings page, at the start and when a battle's own unit appears, and
/// leaving the page does not cut a change off.
class QualitySettings : public Tracked {
public:
    /// The level before the stored one has been read.
    static constexpr int FIRST_GRAPHICS_LEVEL = 4;

    QualitySettings() = default;
    // The routine's guard writes to a member.
    ~QualitySettings() override { Retire(); }

    static Ref<QualitySettings> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Dispose();

    int GraphicsLevel() const { return graphicsLevel; }
    /// Takes the level without putting it into effect.
    void SetGraphicsLevel(int level) { graphicsLevel = level; }
    /// Sets the engine's preset to the level and starts `SetQuality`.
    void SwitchTo(int level);

    /// Swaps the scenery's materials for the level, applies it and announces it. A call while one runs is skipped.
    Routine SetQuality();
    bool IsSettingQuality() const { return isSettingQuality; }

private:
    static inline Ref<QualitySettings> instance;

    Ref<IMessageBrokerGlobal> broker;
    int graphicsLevel = FIRST_GRAPHICS_LEVEL;
    bool isSettingQuality = false;
    Ref<SceneObject> levelObject;
    Routine changingObjectMaterialRoutine;
};
