#pragma once

#include "game/Engine.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

/// A button whose text code reads and writes.
class LabelButton : public Component {
public:
    void Describe(Fields& field) override;

    const std::string& Text() const;
    void SetText(std::string text);

private:
    void OnWake() override;

    Ref<Label> textMesh;
};
