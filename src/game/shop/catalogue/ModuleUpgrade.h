#pragma once

#include "engine/value/Value.h"

/// What one level of a module adds to the module's two parameters: the whole gain at that level, not an increment.
struct ModuleUpgrade {
    static ModuleUpgrade FromDictionary(const engine::Value& dictionary);
    engine::Value ToDictionary() const;

    float primaryGain = 0;
    float secondaryGain = 0;
};
