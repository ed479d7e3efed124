#pragma once

#include "game/media/materials/MaterialSwitcher.h"

#include <vector>

class IMessageBrokerGlobal;

/// Chooses its renderer's material from a list by itself: when it is shown, and when the graphics level changes.
class MaterialSwitcherAuto : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> broker);

    void Switch();

private:
    void OnEnable() override { Switch(); }

    std::vector<MaterialSwitcher::Setting> settings;
    GraphicsLevel currentGraphicsLevel = GraphicsLevel::lowQuality;
};
