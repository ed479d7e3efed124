#pragma once

#include "game/Engine.h"

struct EventInfo_B;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The ring at the sight that fills during a reload, with the seconds that are left.
class ReloadIndicator : public Component {
public:
    void Describe(Fields& field) override;

    float Percentage() const { return percentage; }
    /// It shows only between 0 and 1.
    void SetPercentage(float value);
    float ReloadTime() const { return reloadTime; }
    void SetReloadTime(float seconds) { reloadTime = seconds; }

private:
    void OnStart() override;
    void StatTableChangeVisibility(const EventInfo_B& shown);
    void OnBattleEnd() { isStatTableShow = true; }

    Ref<Sprite> image;
    Ref<Label> counter;
    Ref<Sprite> cross; ///< Shows whenever the ring does not.

    float reloadTime = 0;
    float percentage = 0;
    bool isShow = false;
    bool isStatTableShow = false;
};
