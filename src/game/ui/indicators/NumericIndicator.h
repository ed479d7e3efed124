#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
} // namespace engine

/// A badge with a count, which is hidden while there is nothing to count.
class NumericIndicator : public Component {
public:
    /// Shows as "!".
    static constexpr int ATTENTION = -1;

    void Describe(Fields& field) override;

    int Value() const { return value; }
    virtual void SetValue(int count);

private:
    void OnWake() override;

    Ref<Label> lblValue;
    int value = 0;
};
