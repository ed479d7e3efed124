#pragma once

#include "engine/value/Value.h"

#include <string>

class JsonPrefs;

/// A battle device that is not used up. Every key is required; a missing one is logged and keeps its default.
struct NonConsumableInfoCommon {
    explicit NonConsumableInfoCommon(const engine::Value& dictionary);
    explicit NonConsumableInfoCommon(const JsonPrefs& entry);

    int id = 0;
    float interceptionProbability = -1;
    float flightDistance = -1;
    float flightSpeed = -1;
    float captureTime = -1;
    float reloadTime = -1;
    float duration = -1;
    std::string name;
    std::string prefabName;
};
