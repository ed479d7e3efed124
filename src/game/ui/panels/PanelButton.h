#pragma once

#include "game/ui/elements/StateEventSender.h"

/// A button of a `VerticalPanel`.
class PanelButton : public StateEventSender {
public:
    void Describe(Fields& field) override;

    /// Takes `height` from all that shows on and below the object.
    void CalculateHeight();

    float height = 0;
    int priority = 0; ///< In a scrolling panel the smaller comes first.
};
