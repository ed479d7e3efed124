/*
 * Takes numbered PNG captures on a key, on a repeating timer or at start. `OnUpdate` handles the
 * keys and the timer, `TakeScreenshot` builds the name from a counter, and `WriteCapture` does the
 * drawing and writing and tells it whether that worked.
 */
#include "game/devtools/ScreenShoot2.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/core/logging/Log.h"

REGISTER_COMPONENT(ScreenShoot2);

void ScreenShoot2::Describe(Fields& field)
{
    field("Name", Name);
    field("Quality", Quality);
    field("TransparencyCapture", TransparencyCapture);
    field("ScreenOnStart", ScreenOnStart);
    field("TimeScreenShootBase", TimeScreenShootBase);
    field("keyScreenShot", keyScreenShot);
    field("keyScreenShotTimer", keyScreenShotTimer);
}

void ScreenShoot2::OnStart()
{
    if (ScreenOnStart)
        TakeScreenshot();
}

void ScreenShoot2::OnUpdate()
{
    if (RawInput::WasReleased(keyScreenShot))
        TakeScreenshot();
    if (RawInput::WasReleased(keyScreenShotTimer)) {
        ScreenTime = !ScreenTime;
        // Set on switching off too, which is harmless: the deadline is read while `ScreenTime` is
        // on, and switching on sets it afresh.
        TimeScreenShoot = Time::Now() + TimeScreenShootBase;
    }
    if (ScreenTime && TimeScreenShoot < Time::Now()) {
        TimeScreenShoot = Time::Now() + TimeScreenShootBase;
        TakeScreenshot();
    }
}

Routine ScreenShoot2::TakeScreenshot()
{
    fileName = Format("{0}_{1}.png", Name, index);
    // A copy of its own, as another shot can replace `fileName` during the wait below.
    const std::string shot = fileName;
    Log::Error(shot);
    if (TransparencyCapture)
        co_await EndOfFrame();
    const bool written = WriteCapture(shot);
    // Advances after a failure as well, so the next shot gets a new number either way.
    ++index;
    // Only a file that is there is reported as taken.
    if (written)
        Logger::Info(Format("ScreenShoot_{0}_Complete", index));
    else
        Log::Error(Format("error create screenshot {0}", shot));
}

bool ScreenShoot2::WriteCapture(const std::string& file) const
{
    // A failed capture, encoding or write ends as `false`, so the exception does not leave the
    // routine.
    try {
        const auto picture = TransparencyCapture ? Screen::CaptureTransparent(Quality) : Screen::Capture(Quality);
        Files::Write(file, picture->EncodePng());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
