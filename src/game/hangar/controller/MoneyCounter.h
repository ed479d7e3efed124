#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
}

/// Shows a balance on a label: the first one at once, and later ones by counting up or down for a second.
class MoneyCounter : public Tracked {
public:
    void Show(const Ref<Label>& label, int balance);

private:
    Task<> AnimateValues(Ref<Label> label, int realValue);

    static constexpr std::int64_t NOTHING_SHOWN = -1;

    std::int64_t shown = NOTHING_SHOWN; ///< Where the next count starts.
    int target = 0;
    Task<> counting;
};
