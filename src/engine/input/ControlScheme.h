#pragma once

#include "engine/content/Asset.h"
#include "engine/input/GamePad.h"
#include "engine/input/InputBehaviour.h"
#include "engine/input/Key.h"
#include "engine/input/TouchController.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

NAMED_ENUM(ActionKind, Button, Axis);

/// Something that the player can do, and what does it by default.
struct InputAction {
    void Describe(Fields& field);

    int id = 0;
    std::string name;
    ActionKind kind = ActionKind::Button;
    int category = 0;

    std::optional<int> keyMap; ///< The category of the key map that has its slots; without one, no key can do it.
    std::vector<Key> keys;
    std::vector<Key> negativeKeys;
    std::optional<PadControl> pad;
    std::vector<std::string> touch; ///< Buttons and axes of the touch controller.
};

struct KeyMapCategory {
    void Describe(Fields& field);

    int id = 0;
    std::string name;
    bool userAssignable = false;
    bool enabled = true; ///< At the start.
};

/// The actions and their default bindings: content/Input/Controls.yaml.
class ControlScheme : public Asset {
public:
    void Describe(Fields& field) override;

    std::string playerName;
    std::vector<KeyMapCategory> keyMapCategories;
    std::vector<InputBehaviour> behaviours;
    TouchController touchController;
    std::vector<InputAction> actions;
};

} // namespace engine
