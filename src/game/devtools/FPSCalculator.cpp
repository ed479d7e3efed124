/*
 * Counts frames in `OnUpdate` and turns the count into a rate at each `Calculate`, which feeds the
 * current, average and minimum labels. `InitFpsCalculations` must run before anything is shown: it
 * finds the main label, prepares the two optional ones and starts the repeating calculation. The
 * average covers a ring of recent readings, while the minimum joins in after a cooldown.
 */
#include "game/devtools/FPSCalculator.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "game/core/logging/Log.h"

#include <limits>
#include <numeric>

REGISTER_COMPONENT(FPSCalculator);

namespace {

const Color YELLOW = Color::FromBytes(255, 235, 4);

} // namespace

void FPSCalculator::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field("refreshInterval", refreshInterval);
    field("averageCountnterval", averageCountnterval);
    field("normalFPSThreshold", normalFPSThreshold);
    field("lowFPSThreshold", lowFPSThreshold);
    field("roundDigits", roundDigits);
    field("minCountingCooldown", minCountingCooldown);
    field("mainTextMesh", mainTextMesh);
    field("averageTextMesh", averageTextMesh);
    field("minTextMesh", minTextMesh);
    field.Method(BIND(TurnCameraOff));
}

void FPSCalculator::OnWake()
{
    wrapper->SetActive(false);
}

void FPSCalculator::OnUpdate()
{
    ++frameCount;
}

void FPSCalculator::InitFpsCalculations()
{
    if (!mainTextMesh)
        mainTextMesh = Object().Get<Label>();
    if (!mainTextMesh) {
        Log::Error("FPSCalculator: there is no text mesh to show the frame rate on");
        return wrapper->SetActive(false);
    }
    if (averageTextMesh) {
        shouldDrawAvr = true;
        StartAverage();
    }
    if (minTextMesh) {
        minTextMesh->Object().SetActive(false);
        // Starting from the largest double lets the first reading that counts become the minimum.
        minFrameRate = std::numeric_limits<double>::max();
        // The delay keeps the readings of the first `minCountingCooldown` seconds out of the
        // minimum, which would otherwise hold a slow start for good.
        CallAfter(minCountingCooldown, BIND(StartMinimum));
    }
    Calculate();
    CallRepeating(refreshInterval, refreshInterval, BIND(Calculate));
}

void FPSCalculator::StartAverage()
{
    firstCounting = true;
    currentIndex = 0;
    // At least one slot, so a configured count of zero or less still leaves room to store a
    // reading.
    forAverageFps.assign(static_cast<std::size_t>(std::max(averageCountnterval, 1)), 0.0);
}

void FPSCalculator::StartMinimum()
{
    minTextMesh->Object().SetActive(true);
    shouldDrawMin = true;
}

double FPSCalculator::StoreForAverage(double fps)
{
    if (forAverageFps.empty())
        StartAverage();
    ItemAt(forAverageFps, currentIndex) = fps;
    // Until the ring has filled once, only the slots written so far count. With three slots, 30
    // then 60 averages 45 over two; another 60 gives 50, and a following 90 overwrites the 30 and
    // gives 70.
    const auto counted = firstCounting ? forAverageFps.begin() + currentIndex + 1 : forAverageFps.end();
    const double average = Round(std::accumulate(forAverageFps.begin(), counted, 0.0) /
                                     static_cast<double>(counted - forAverageFps.begin()),
                                 roundDigits);
    if (++currentIndex == static_cast<int>(forAverageFps.size())) {
        currentIndex = 0;
        firstCounting = false;
    }
    return average;
}

void FPSCalculator::Calculate()
{
    const double now = Time::PreciseNow();
    // Two calculations in one frame would have no time to divide by.
    if (now <= lastCalcTime)
        return;
    const double fps = Round(frameCount / (now - lastCalcTime), roundDigits);
    lastCalcTime = now;
    // The count restarts together with `lastCalcTime`, so both cover the same span; the early
    // return above leaves both untouched.
    frameCount = 0;
    Show(mainTextMesh, CURRENT_FPS_HEADER, fps);
    if (shouldDrawAvr)
        Show(averageTextMesh, AVERAGE_FPS_HEADER, StoreForAverage(fps));
    if (shouldDrawMin) {
        minFrameRate = std::min(minFrameRate, fps);
        Show(minTextMesh, MIN_FPS_HEADER, minFrameRate);
    }
}

Color FPSCalculator::ColorOf(double fps) const
{
    // A value equal to a threshold belongs to the better band: with 25 and 30, 24.99 is red, 25 is
    // yellow and 30 is green.
    if (fps < lowFPSThreshold)
        return Color::RED;
    return fps < normalFPSThreshold ? YELLOW : Color::GREEN;
}

void FPSCalculator::Show(const Ref<Label>& label, std::string_view header, double value) const
{
    label->SetText(Format("{0}: {1}", header, value));
    label->SetColor(ColorOf(value));
}

void FPSCalculator::TurnCameraOff()
{
    TurnCamera();
    CallRepeating(CAMERA_FLIP_SECONDS, CAMERA_FLIP_SECONDS, BIND(TurnCamera));
}

void FPSCalculator::TurnCamera()
{
    // The main camera is looked up at each flip, and a flip without one does nothing.
    if (const Ref<InterfaceCamera> camera = InterfaceCamera::Main())
        camera->SetEnabled(!camera->IsEnabled());
}
