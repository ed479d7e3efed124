#pragma once

#include "game/battle_ui/modules/InterfaceModuleBase.h"

struct EventInfo_B;
struct EventInfo_II;

/// Darkens the edges of the screen while the camera is zoomed.
class ZoomScreen : public InterfaceModuleBase {
    void OnWake() override;
    void OnZoomStateChanged(const EventInfo_B& zoomed);
    void OnTankKilled(const EventInfo_II& kill);
};
