#pragma once

#include <cmath>
#include <string>

/// One of the player's daily tasks, with the progress that this battle adds on top of the server's.
class BattleTaskData {
public:
    static constexpr float NOTABLE_PROGRESS_FRACTION = 10;

    BattleTaskData(std::string action, int amount, int progress)
        : Action(std::move(action)),
          Amount(amount),
          Progress(progress),
          NotableProgress(amount >= 1 ? static_cast<float>(amount) / NOTABLE_PROGRESS_FRACTION : 1),
          PreviousDisplayedProgress(NotableProgress * std::floor(static_cast<float>(progress) / NotableProgress))
    {
    }

    bool IsReached() const { return Progress >= Amount; }

    std::string Action; ///< As the server spells it.
    int Amount;
    int Progress;
    float NotableProgress; ///< The step that is worth a line on the screen.
    float PreviousDisplayedProgress;
    bool IsCompleted = false;
};
