#pragma once

#include "game/ui/layout/IAligner.h"

class StateEventSender;

/// Has an aligner run again whenever one of its items is shown or hidden, or one of its labels changes.
class UniAlignerBase : public Component, public IAligner {
protected:
    void OnEnable() override { Align(); }
    void OnStart() override;

    /// For showing and hiding only.
    void ListenTo(SceneObject& item);

private:
    void OnItemChanged() { Align(); }

    std::vector<Ref<StateEventSender>> stateEventSenders;
};
