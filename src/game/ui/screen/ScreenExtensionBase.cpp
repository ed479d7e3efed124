/*
 * Sets the screen's resolution after a delay in frames and announces it through the broker. The
 * correction starts from the resolution recorded in the shared `ScreenExtensionData`, not from the
 * current one, so repeating it does not narrow the screen further. The loading variant records
 * that resolution, so it has to run before the others correct by it.
 */
#include "game/ui/screen/ScreenExtensionBase.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/screen/ScreenExtensionData.h"

REGISTER_COMPONENT(ScreenExtensionLoading);
REGISTER_COMPONENT(ScreenExtensionHangar);
REGISTER_COMPONENT(ScreenExtensionBattle);

void ScreenExtensionBase::ResetFullscreenModeInPrefs()
{
    Preferences::SetInt(FULLSCREEN_MODE_PREFS, 1);
}

void ScreenExtensionBase::Describe(Fields& field)
{
    field("nativeResolution", nativeResolution);
    field("isNeedToCorrectResolution", isNeedToCorrectResolution);
    field("delayFrameCount", delayFrameCount);
}

void ScreenExtensionBase::Construct(IfBound<Ref<ScreenExtensionData>> data, Ref<IMessageBrokerGlobal> globalBroker)
{
    screenExtensionData = data.service;
    broker = globalBroker;
}

float ScreenExtensionBase::NativeAspectRatio() const
{
    // 1920 by 1080 gives about 1.78. A height of 0 or less is logged and replaced by the default,
    // which also avoids a division by zero.
    if (nativeResolution.y > 0)
        return nativeResolution.x / nativeResolution.y;

    Logger::Error(fmt::format("NativeResolution.y:{}!!!", nativeResolution.y), this);
    return DEFAULT_ASPECT_RATIO;
}

Task<> ScreenExtensionBase::ScreenSetResolution_Task(int width, int height, bool fullscreen, CancelToken token)
{
    co_await Frames(delayFrameCount, token);
    // The message goes out after the call that sets the resolution, so listeners are not told
    // before it is requested.
    Screen::SetResolution(width, height, fullscreen);
    broker->Publish(WindowModeChangedMessage{});
}

Task<> ScreenExtensionBase::SetFullscreen_Task(Resolution resolution, bool fullscreen, CancelToken token)
{
    return ScreenSetResolution_Task(resolution.width, resolution.height, fullscreen, token);
}

Task<> ScreenExtensionBase::CorrectResolution_Task(CancelToken token)
{
    // The data is injected only if bound, so it may be null here.
    if (!screenExtensionData) {
        Logger::Error("m_screenExtensionData == null:True", this);
        co_return;
    }
    if (!isNeedToCorrectResolution)
        co_return;

    Resolution resolution = screenExtensionData->InitialResolution();
    // Only the width is cut: 2340 by 1080 has a ratio of 2.17, above 1.78, and becomes 1920 by
    // 1080. A 4:3 screen keeps its width.
    if (const float native = NativeAspectRatio(); screenExtensionData->InitialAspectRatio() > native)
        resolution.width = ToInt(native * resolution.height);
    co_await SetFullscreen_Task(resolution, Screen::IsFullscreen(), token);
}

void ScreenExtensionLoading::Initialize()
{
    if (screenExtensionData)
        screenExtensionData->SetInitialScreenResolution(Screen::DisplayResolution());
}
