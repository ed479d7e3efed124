#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A progress bar: it scales the object of its bar by a value from 0 to 1.
class FillBar : public Component {
public:
    void Describe(Fields& field) override;

    float Value() const { return value; }
    void SetValue(float fraction);

    /// Carries a sprite of the full length, anchored at its start.
    Ref<SceneObject> Bar() const { return bar; }

protected:
    void OnWake() override { SetValue(value); }

private:
    Ref<SceneObject> bar;
    float value = 0;
    bool vertical = false;
};

} // namespace engine
