/*
 * Records the first usable resolution and derives its aspect ratio.
 */
#include "game/ui/screen/ScreenExtensionData.h"

void ScreenExtensionData::SetInitialScreenResolution(const Resolution& resolution)
{
    if (!IsSetScreenSettings())
        initialResolution = resolution;
}

float ScreenExtensionData::InitialAspectRatio() const
{
    // Without the cast, 1920 / 1080 would give 1.
    return IsSetScreenSettings() ? static_cast<float>(initialResolution.width) / initialResolution.height : 0;
}
