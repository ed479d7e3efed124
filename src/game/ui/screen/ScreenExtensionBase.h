#pragma once

#include "engine/inject/Injection.h"
#include "engine/render/Screen.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;
class ScreenExtensionData;

/// Applies resolutions for a scene, and keeps them no wider than the shape that the interface was made for.
class ScreenExtensionBase : public Component {
public:
    static constexpr float DEFAULT_ASPECT_RATIO = 1.7777778f;
    static constexpr const char* FULLSCREEN_MODE_PREFS = "Screenmanager Fullscreen mode";

    static void ResetFullscreenModeInPrefs();

    void Describe(Fields& field) override;
    void Construct(IfBound<Ref<ScreenExtensionData>> data, Ref<IMessageBrokerGlobal> globalBroker);

    float NativeAspectRatio() const;

    /// These act after `delayFrameCount` frames.
    Task<> ScreenSetResolution_Task(int width, int height, bool fullscreen, CancelToken token = {});
    Task<> SetFullscreen_Task(Resolution resolution, bool fullscreen, CancelToken token = {});
    Task<> CorrectResolution_Task(CancelToken token = {});
    void CorrectResolution() { CorrectResolution_Task(); }

protected:
    Ref<ScreenExtensionData> screenExtensionData;

private:
    Vector2 nativeResolution{1920, 1080};
    bool isNeedToCorrectResolution = false;
    int delayFrameCount = 1;

    Ref<IMessageBrokerGlobal> broker;
};

// Each scene's container binds one of these with its steps. They differ only in what they do when.

class ScreenExtensionLoading : public ScreenExtensionBase {
public:
    void Initialize();

protected:
    void OnWake() override { Initialize(); }
};

class ScreenExtensionHangar : public ScreenExtensionBase {
public:
    void Initialize() { CorrectResolution(); }
};

class ScreenExtensionBattle : public ScreenExtensionBase {
public:
    void Initialize() { CorrectResolution(); }

protected:
    void OnWake() override { CorrectResolution(); }
};
