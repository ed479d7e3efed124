#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <string>

/// The name of one of the engine's presets, as a settings object.
class QualityName : public Asset {
public:
    void Describe(Fields& field) override;

    std::string qualityName;
};
