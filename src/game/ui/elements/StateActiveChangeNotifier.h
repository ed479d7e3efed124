#pragma once

#include "game/Engine.h"

/// Tells when its object is shown or hidden, for a page that watches its wrapper.
class StateActiveChangeNotifier : public Component {
public:
    Event<bool> OnActiveStateChanged;

private:
    void OnEnable() override { OnActiveStateChanged(true); }
    void OnDisable() override { OnActiveStateChanged(false); }
};
