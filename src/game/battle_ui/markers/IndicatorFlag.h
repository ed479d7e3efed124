#pragma once

#include "game/Engine.h"
#include "game/battle_ui/IFlag.h"

class IMessageBrokerGlobal;
class TankIndicator;

namespace engine {
class Sprite;
} // namespace engine

/// Decides whether a marker shows its player's flag and avatar. Without the flag, the name takes its place.
class IndicatorFlag : public Component, public IFlag {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    void ApplyAvatarOption() override;
    void FlagSetActive(bool hide);
    void ShowCountry(std::string_view country);

private:
    void OnWake() override;
    void OnFlagSettingsChanged();

    Ref<Sprite> sprFlag;
    Ref<TankIndicator> tankIndicator;
    Vector3 playerNameDefPos{};
};
