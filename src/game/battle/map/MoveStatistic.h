#pragma once

#include "game/Engine.h"

#include <string>

/// Marks where the player's unit is every few seconds, for the battle's reports.
class MoveStatistic : public Tracked {
public:
    static MoveStatistic& GetInstance()
    {
        static MoveStatistic instance;
        return instance;
    }

    bool IsEnabled() const { return enabled; }
    void Disable() { enabled = false; }

    /// Empties the list.
    std::string TakeMarksAsJson();

private:
    bool enabled = false;
};
