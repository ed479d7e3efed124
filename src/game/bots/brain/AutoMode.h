#pragma once

#include "game/Engine.h"

class SoldierController;

/// On a player's soldier, it lets a bot's brain play him.
class AutoMode : public Component {
    void OnStart() override;
    void OnDestroy() override;

    Ref<SoldierController> sComponent;
};
