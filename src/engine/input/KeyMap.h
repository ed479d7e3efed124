#pragma once

#include "engine/input/Key.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ControlScheme;

/// Which way a key pushes an axis. A button's keys are positive.
NAMED_ENUM(AxisPole, Positive, Negative);

/// A slot for one key. An empty one has `Key::None`.
struct KeyBinding {
    int id = 0;
    int actionId = 0;
    AxisPole pole = AxisPole::Positive;
    Key key = Key::None;
};

/// The keys of one category of actions: two slots for each button and for each direction of an axis.
class KeyMap {
public:
    /// These three say what a saved map is for. There is one keyboard, with one layout.
    static constexpr std::string_view TYPE_NAME = "KeyboardMap";
    static constexpr std::string_view HARDWARE = "Keyboard";
    static constexpr int LAYOUT = 0;

    static constexpr int SLOTS = 2;

    /// With the default keys.
    KeyMap(const ControlScheme& scheme, int category);

    /// None if the text is damaged or not of a user-assignable category. Slots that it lacks get their default keys.
    static std::optional<KeyMap> FromXml(const ControlScheme& scheme, std::string_view xml);
    std::string ToXml() const;

    int Category() const { return category; }
    std::span<const KeyBinding> Bindings() const { return bindings; }
    /// In the map's order, which has the positive ones first.
    std::vector<KeyBinding> BindingsOf(int actionId) const;

    /// Gives its key to the slot with the same id, action and pole, and tells whether there is one.
    bool Replace(const KeyBinding& binding);

private:
    void AddSlots(int actionId, AxisPole pole, const std::vector<Key>& keys);

    int category;
    std::vector<KeyBinding> bindings;
};

} // namespace engine
