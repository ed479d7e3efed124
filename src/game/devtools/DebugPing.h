#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>

namespace engine {
class Label;
}

/// A label with the round trip to the realtime service, coloured by the options' ping limit. It hides itself as it
/// wakes, and works once something shows it.
class DebugPing : public Component {
public:
    struct Reading {
        std::string text;
        Color color;
    };

    /// What the label shows at a round trip of `ping` milliseconds.
    static Reading Read(int ping, int maxPing);

    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnStart() override;
    void UpdatePing();

    Ref<Label> textMesh;
    float pingDetectionInterval = 1;
    int maxPing = 300;
};
