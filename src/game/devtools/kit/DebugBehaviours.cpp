#include "game/Engine.h"

// The debug behaviours of the hangar, the battle and the whole game stand in the scenes for a developer to fill; in
// this build they do nothing, and nothing polls the chords of their configurations.

class HangarDebug : public Component {};
class BattleDebug : public Component {};
class CommonDebug : public Component {};

REGISTER_COMPONENT(HangarDebug);
REGISTER_COMPONENT(BattleDebug);
REGISTER_COMPONENT(CommonDebug);
