#pragma once

#include "game/tutorials/battle/BattleTutorial.h"

class SwipeLessonAnimation;

/// The order of the lessons for a unit on the ground, with the one that turns the view.
class BattleTutorialTanks : public BattleTutorial {
public:
    void Describe(Fields& field) override;
    Routine CheckIfTurretLessonIsDone();

    // The hint that stands in for the swipe where there is a mouse.
    Ref<SceneObject> mouseSprite;
    Ref<SceneObject> startPositionMouse;
    Ref<SceneObject> endPositionMouse;
    float timeFromStartToEndPosition = 2;

private:
    Routine Lessons() override;
    Routine RotateTurretLesson();

    float goalAngleTurretLesson = 1;
    Ref<SwipeLessonAnimation> swipeLessonAnimation;
};
