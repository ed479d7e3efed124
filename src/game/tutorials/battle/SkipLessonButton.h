#pragma once

#include "game/Engine.h"

struct EventInfo_I;

namespace engine {
class Widget;
}

/// Fades the battle tutorial's skip button in with a lesson, and out after its press.
class SkipLessonButton : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnLessonStarted(const EventInfo_I& lesson);
    void OnSkipping();
    Routine Showing();
    Routine Hiding();
    void SetAlpha(float alpha) const;

    Ref<SceneObject> btnSkipLesson;
    Ref<Widget> sprButtonUp;
    Ref<Widget> lblSkipLesson;
    Ref<SceneObject> freeCursorHint; ///< For those without a touch screen.
};
