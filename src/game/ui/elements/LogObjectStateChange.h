#pragma once

#include "game/Engine.h"

/// Put it on an object to find out when that is switched on and off.
class LogObjectStateChange : public Component {
protected:
    void OnEnable() override { Logger::Error(Object().Path() + " OnEnable"); }
    void OnDisable() override { Logger::Error(Object().Path() + " OnDisable"); }
};
