#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A ping in words, beside a lamp that is green for a good one, red for a bad one and dim before the first.
class PingIndicator : public Component {
public:
    void Describe(Fields& field) override;
    void SetPing(int ping);

private:
    void OnStart() override;

    Ref<Sprite> sprite;
    Ref<Label> text;
    int pingGood = 200; ///< In milliseconds.
};
