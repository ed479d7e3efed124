#pragma once

#include "game/Engine.h"

/// Marks a trigger as the camera's.
class CameraTriggerHandler : public Component {};
