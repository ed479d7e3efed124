#include "game/startup/GameData.h"
