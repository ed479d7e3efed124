#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Pointers.h"

#include <vector>

namespace engine {

class Touchable;

/// Which presses a clickable answers: the button, exactly the modifier keys held with it, and at least so many quick
/// presses in a row (0 and 1 take any).
struct ActivationFilter {
    MouseButton button = MouseButton::Left;
    KeyModifiers modifiers = KeyModifiers::None;
    int clickCount = 0;

    bool Matches(const PointerPress& press) const;
    bool operator==(const ActivationFilter&) const = default;
};

/// A button of a document: raises `clicked` for the taps of its object's touchable that one of its activation
/// filters takes. It starts with the primary button pressed alone; a click that code makes always counts.
class Clickable : public Component {
public:
    /// The object's own, made on first use.
    static Ref<Clickable> Of(SceneObject& object);

    std::vector<ActivationFilter> activators{ActivationFilter{}};

    Event<Ref<Clickable>> clicked;

private:
    void OnWake() override;
    void OnTap(const Ref<Touchable>& item);
};

} // namespace engine
