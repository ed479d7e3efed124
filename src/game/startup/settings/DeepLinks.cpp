#include "engine/content/Fields.h"
#include "game/Engine.h"

/// Marks the object for links from outside the game, of which this product handles none.
class DeepLinks : public Component {};

REGISTER_COMPONENT(DeepLinks);
