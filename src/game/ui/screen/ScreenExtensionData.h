#pragma once

#include "engine/render/Screen.h"
#include "game/Engine.h"

/// Remembers, for the whole run, the resolution that the screen had when the game started.
class ScreenExtensionData : public Tracked {
public:
    void Initialize() { SetInitialScreenResolution(Screen::DisplayResolution()); }

    /// Only the first one with a height counts.
    void SetInitialScreenResolution(const Resolution& resolution);

    const Resolution& InitialResolution() const { return initialResolution; }
    bool IsSetScreenSettings() const { return initialResolution.height >= 1; }

    /// 0 while nothing is recorded.
    float InitialAspectRatio() const;

private:
    Resolution initialResolution;
};
