#pragma once

#include "game/Engine.h"

/// Gives the player his saved keys. Its scene must come before the first battle.
class LoadInputMaps : public Component {
    void OnStart() override;
};
