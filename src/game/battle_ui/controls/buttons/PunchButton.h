#pragma once

#include "game/Engine.h"

class HintManager;
struct EventInfo_IB;
struct EventInfo_II;

namespace engine {
class Sprite;
} // namespace engine

/// Shows for a moment while an enemy is within the reach of a punch.
class PunchButton : public Component {
public:
    static inline bool IsPunchReady = false; ///< The soldier clears it as he punches.
    static inline bool IsVisible = false;

    void Describe(Fields& field) override;
    void OnClick();

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSetActive(const EventInfo_IB& request);
    void OnPunchActivated();
    void OnTankKilled(const EventInfo_II& kill);
    void Hide();
    void ShowReload(float share);
    Routine Reload();

    Ref<Sprite> reloadSprite;
    Ref<HintManager> hintManager;
    int soldierId = -1;
    Routine reloading;
};
