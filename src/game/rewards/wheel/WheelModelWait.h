#pragma once

#include "game/Engine.h"

#include <functional>
#include <string>

class WheelOfFortuneData;

/// The wheel's views start with their page, which may come before the hangar has made the wheel's model. Each then
/// waits for it a little, in steps of a tenth of a second, and does its start work once it is there.
namespace WheelModelWait {

inline constexpr float STEP_SECONDS = 0.1f;
inline constexpr int MAX_STEPS = 50;
inline constexpr int STEPS_BETWEEN_WARNINGS = 10;

/// Runs `start` with the model at once when one exists, and otherwise on the component once one does. `className`
/// names the component in the log.
void Start(Component& component, std::string className, std::function<void(WheelOfFortuneData& model)> start);

} // namespace WheelModelWait
