#pragma once

#include "engine/base/Event.h"
#include "engine/input/ControlScheme.h"
#include "engine/input/KeyMap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `Custom` is the on-screen controls.
NAMED_ENUM(ControllerKind, Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20);

/// The one input player: its actions, fed by its key maps, its game pads and the touch controller.
class PlayerControls {
public:
    static PlayerControls& Get();

    const std::string& Name() const { return scheme->playerName; }

    // An action that the content does not list throws.
    bool IsHeld(std::string_view action) const { return StateOf(action).held; }
    bool WasPressed(std::string_view action) const;
    bool WasReleased(std::string_view action) const;
    /// From -1 to 1.
    float AxisValue(std::string_view action) const { return StateOf(action).value; }

    std::span<const InputAction> Actions() const { return scheme->actions; }

    TouchController& OnScreenController() { return touchController; }
    /// Only a pad that was given to the player feeds its actions. `id` is that of one of `RawInput::GamePads()`.
    void AssignPad(int id);

    std::span<const KeyMapCategory> KeyMapCategories() const { return categories; }
    void SetKeyMapsEnabled(std::string_view category, bool enabled);
    /// None after `ClearAssignableKeyMaps`. Loading gives new maps, and leaves the old ones without effect.
    std::shared_ptr<KeyMap> FindKeyMap(int category) const;
    std::vector<std::shared_ptr<KeyMap>> AssignableKeyMaps() const;
    void LoadDefaultKeyMaps();
    void ClearAssignableKeyMaps();
    /// Each replaces the map of its category. A category that is still without one then gets its default, so a
    /// damaged text never leaves the player without keys.
    void AddKeyMapsFromXml(const std::vector<std::string>& texts);

    /// The first one is in force.
    std::span<InputBehaviour> Behaviours() { return behaviours; }

    ControllerKind LastController() const { return lastController; }
    Event<ControllerKind> lastControllerChanged;

    /// Gives the actions this frame's values; the frame loop calls it.
    void Update();

private:
    struct ActionState {
        float value = 0;
        float fromPads = 0;
        float fromTouch = 0;
        bool held = false;
        bool wasHeld = false;
    };

    PlayerControls();

    const ActionState& StateOf(std::string_view action) const;
    const KeyMapCategory& CategoryOf(const KeyMap& map) const;
    void AddMissingKeyMaps();
    float KeyValue(const InputAction& action) const;
    float PadValue(const InputAction& action) const;
    float TouchValue(const InputAction& action) const;
    void NoteLastController(bool padUsed, bool touchUsed);

    std::shared_ptr<const ControlScheme> scheme;
    std::vector<KeyMapCategory> categories;
    std::vector<InputBehaviour> behaviours;
    TouchController touchController;
    std::vector<std::shared_ptr<KeyMap>> keyMaps;
    std::vector<int> assignedPads;
    std::vector<ActionState> states; ///< In the order of the scheme's actions.
    ControllerKind lastController;
};

} // namespace engine
