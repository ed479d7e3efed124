#pragma once

#include "game/Engine.h"

#include <functional>
#include <string>
#include <vector>

struct PlayerPositionMark {
    Vector3 position;
    double timestamp = 0; ///< Network time.
};

/// Marks where the player's unit is every few seconds, for the battle's reports.
class MoveStatistic : public Tracked {
public:
    static MoveStatistic& GetInstance()
    {
        static MoveStatistic instance;
        return instance;
    }

    void SetStatisticTarget(Ref<SceneObject> target) { statisticTarget = std::move(target); }
    void SetMarkCondition(std::function<bool()> condition) { markCondition = std::move(condition); }

    /// A change holds from the next `Enable` on.
    void SetInterval(float seconds) { interval = seconds; }
    float GetInterval() const { return interval; }

    bool IsEnabled() const { return enabled; }

    /// Starts a timer, which ends with the target or at its first tick after `Disable`.
    void Enable();
    void Disable() { enabled = false; }

    void MarkPosition(Vector3 position, double time) { marksList.push_back({position, time}); }
    /// What a battle without reports left behind, which must not reach the next battle's.
    void ForgetMarks() { marksList.clear(); }

    /// Empties the list.
    std::string TakeMarksAsJson();

private:
    Routine Record(Ref<SceneObject> firstTarget, float period);

    float interval = 10;
    std::vector<PlayerPositionMark> marksList;
    bool enabled = false;
    Ref<SceneObject> statisticTarget;
    std::function<bool()> markCondition = [] { return true; };
};
