#pragma once

// What nearly every class of the game needs. The game names the engine's types without their namespace.

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Event.h"
#include "engine/base/Logger.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;
