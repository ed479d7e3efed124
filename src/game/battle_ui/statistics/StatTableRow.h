#pragma once

#include "game/Engine.h"

#include <string>

namespace engine {
class Sprite;
}

/// One player's line in the statistics table.
class StatTableRow : public Component {
public:
    int Id() const;
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);

    Ref<Sprite> Enlightment; ///< Shows on the row of the unit that the camera watches.
};
