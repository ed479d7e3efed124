#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class TankIndicator;

namespace engine {
class Sprite;
} // namespace engine

NAMED_ENUM(AvatarOption, showEverything, showOnlyFlags, showNothing, showOnlyAvatars);

/// Decides whether a marker shows its player's flag and avatar. Without the flag, the name takes its place.
class IndicatorFlag : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    void ApplyAvatarOption();
    void FlagSetActive(bool hide);
    void ShowCountry(std::string_view country);

private:
    void OnWake() override;
    void OnFlagSettingsChanged();

    Ref<Sprite> sprFlag;
    Ref<TankIndicator> tankIndicator;
    Vector3 playerNameDefPos{};
};
