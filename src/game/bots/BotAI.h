#pragma once

#include "game/Engine.h"

/// A bot's brain, which runs on the master.
class BotAI : public Component {
public:
    /// With the actor number of the next master, just before this client hands the role to him.
    static inline Event<int> LostMasterStatusEvent;
};
