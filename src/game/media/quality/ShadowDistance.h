#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>

class IMessageBrokerGlobal;

/// Sets how far shadows reach in its scene, while the preset of a given name is in force.
class ShadowDistance : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    void UpdateShadowDistance();

private:
    void OnWake() override;
    void OnStart() override { UpdateShadowDistance(); }
    void OnDestroy() override;

    std::string qualityName;
    float shadowDistance = 0;
    float ultraQualityShadowDistance = 10;
    bool restoreOnDestroy = false;
    std::optional<float> oldDistance; ///< From before the last update.
    Ref<IMessageBrokerGlobal> broker;
};
