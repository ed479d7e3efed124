/*
 * Takes numbered PNG captures on a key, on a timer or at start, and toggles slow motion.
 * `OnUpdate` reads the keys and starts `TakeScreenshot`, a routine that picks a name, captures in
 * one of three ways and checks some frames later that the file exists. The interface cameras it
 * can hide are gathered again at each scene load while the component is enabled.
 */
#include "game/devtools/ScreenShoot.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/core/logging/Log.h"

#include <cmath>
#include <filesystem>

REGISTER_COMPONENT(ScreenShoot);

namespace {

/// How near the time scale must be to the ratio to count as slow motion.
constexpr float SLOWMO_TOLERANCE = 0.000001f;

} // namespace

void ScreenShoot::Describe(Fields& field)
{
    field("name", name);
    field("scale", scale);
    field("instantShotKey", instantShotKey);
    field("timerShotKey", timerShotKey);
    field("timerSeconds", timerSeconds);
    field("slowmoKey", slowmoKey);
    field("slowmoRatio", slowmoRatio);
    field("mode2", mode2);
    field("hideGUI", hideGUI);
    field("screenOnStart", screenOnStart);
    field("useTimer", useTimer);
}

void ScreenShoot::OnEnable()
{
    Scenes::loaded += BIND(OnSceneLoaded);
}

void ScreenShoot::OnDisable()
{
    Scenes::loaded -= BIND(OnSceneLoaded);
}

void ScreenShoot::OnSceneLoaded(const std::string& /*scene*/)
{
    guiCameras.clear();
    for (const Ref<InterfaceCamera>& camera : Scenes::FindAll<InterfaceCamera>(Search::IncludeInactive)) {
        // Cameras that outlive scenes are left out of the list, so `hideGUI` does not switch them.
        if (!camera->Object().IsKeptAcrossScenes())
            guiCameras.emplace_back(camera.Get());
    }
}

void ScreenShoot::OnStart()
{
    if (screenOnStart)
        TakeScreenshot();
}

void ScreenShoot::OnUpdate()
{
    // The key toggles: with a ratio of 0.1, scale 1 becomes 0.1 and the next press restores 1. The
    // tolerance absorbs float rounding in the comparison.
    if (RawInput::WasPressed(slowmoKey))
        Time::SetScale(std::abs(Time::Scale() - slowmoRatio) < SLOWMO_TOLERANCE ? 1 : slowmoRatio);
    if (RawInput::WasReleased(instantShotKey))
        TakeScreenshot();
    if (RawInput::WasReleased(timerShotKey)) {
        useTimer = !useTimer;
        shootTime = Time::Now() + timerSeconds;
    }
    // When `useTimer` is set through the fields, `shootTime` is still 0, so the first shot does
    // not wait for a full interval.
    if (useTimer && shootTime < Time::Now()) {
        shootTime = Time::Now() + timerSeconds;
        TakeScreenshot();
    }
}

std::string ScreenShoot::NextFileName()
{
    std::error_code ignored;
    // A folder that cannot be created is not reported here; the write then fails and the later
    // existence check logs it.
    if (const std::filesystem::path folder = std::filesystem::path(name).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ignored);
    std::string formed;
    for (int number = index; number <= LAST_NUMBER; ++number) {
        formed = Format("{0}_{1}.png", name, number);
        if (!std::filesystem::exists(formed, ignored))
            return formed;
        // Remembering the taken number spares later calls the same checks: from 0, with files 0
        // and 1 present, the result is number 2 and `index` stays at 2.
        index = number + 1;
    }
    // `formed` is empty when `index` was already past the last number and the loop never ran.
    return formed.empty() ? Format("{0}_{1}.png", name, LAST_NUMBER) : formed;
}

Routine ScreenShoot::TakeScreenshot()
{
    fileName = NextFileName();
    // A local copy, because another shot may change `fileName` while this routine waits.
    const std::string shot = fileName;
    if (mode2) {
        co_await EndOfFrame();
        WriteCapture(true, shot);
    } else if (hideGUI) {
        SwitchInterfaceCameras(false);
        // The frame must finish with the cameras off before the capture, and they come back on
        // right after it.
        co_await EndOfFrame();
        WriteCapture(false, shot);
        SwitchInterfaceCameras(true);
    } else {
        WriteCapture(false, shot);
    }

    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    std::error_code ignored;
    if (std::filesystem::exists(shot, ignored)) {
        Logger::Info(Format("create {0} complete!", shot));
        ++index;
    } else {
        Log::Error(Format("error create screenshot {0}", shot));
    }
}

/// A capture that cannot be drawn or written leaves no file, which the check after it reports.
void ScreenShoot::WriteCapture(bool transparent, const std::string& file) const
{
    try {
        const auto picture = transparent ? Screen::CaptureTransparent(scale) : Screen::Capture(scale);
        Files::Write(file, picture->EncodePng());
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): reported as a missing file
    }
}

void ScreenShoot::SwitchInterfaceCameras(bool enabled)
{
    for (const Ref<Camera>& camera : guiCameras) {
        // A listed camera may have been destroyed since the scene loaded.
        if (camera)
            camera->SetEnabled(enabled);
    }
}
