#pragma once

#include "game/Engine.h"

namespace engine {
class ScrollArea;
}

/// Shows the end of a scroll area and runs back to its start, so that the player sees how much there is.
class ScrollAreaRewind : public Component {
public:
    void Describe(Fields& field) override;

protected:
    void OnStart() override { CallAfter(delay, BIND(Activate)); }
    void OnEnable() override;

private:
    void OnUpdate() override;
    void Activate();

    Ref<ScrollArea> area;
    float speed = 1; ///< Whole lengths a second.
    float delay = 0;
    bool activateOnEnable = false;

    bool activateUpdate = false;
    bool hasRun = false;
};
