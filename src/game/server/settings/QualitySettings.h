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
    /// The preference that keeps the player's level.
    static constexpr const char* GRAPHICS_LEVEL_KEY = "GraphicsLevel";
    /// How long after the game has its focus back the stored level is checked against the engine's preset.
    static constexpr float FOCUS_RESTORE_DELAY = 0.2f;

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
    void OnFocusChanged(bool focused);
    /// Puts the stored level back when something else changed the engine's preset while the game was away.
    Routine RestoreQualitySettingsOnFocus();

    static inline Ref<QualitySettings> instance;

    Ref<IMessageBrokerGlobal> broker;
    int graphicsLevel = FIRST_GRAPHICS_LEVEL;
    bool isSettingQuality = false;
    Ref<SceneObject> levelObject;
    Routine changingObjectMaterialRoutine;
    Routine restoringOnFocus;
};
