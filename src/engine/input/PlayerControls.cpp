/*
 * Turns keys, game pads and on-screen controls into named actions. Update merges the three sources
 * into one value for each action and derives its held state; the queries by name then read that
 * result, so their answers change only with the next update. The other methods decide which key
 * map serves each category, and KeyValue looks that map up afresh. The states run parallel to the
 * scheme's actions, so an index into one list is valid in the other.
 */
#include "engine/input/PlayerControls.h"

#include "engine/content/Resources.h"
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::shared_ptr<const ControlScheme> LoadScheme()
{
    auto scheme = Resources::Load<ControlScheme>("Input/Controls");
    // Update and PadValue take the first behaviour without a check and rely on this one.
    // Behaviours hands out a span, which can change the elements but not remove them.
    if (!scheme || scheme->behaviours.empty())
        throw ContentError("content/Input/Controls.yaml is missing, or has no behaviour");
    return scheme;
}

// On equal strength the first argument wins: Stronger(0.5, -0.5) is 0.5.
float Stronger(float a, float b)
{
    return std::abs(b) > std::abs(a) ? b : a;
}

} // namespace

PlayerControls& PlayerControls::Get()
{
    // Built on the first call. If the content cannot be loaded, the exception reaches the caller
    // and the next call tries again.
    static PlayerControls player;
    return player;
}

// The scheme is declared first and so is loaded before the members that read it. Categories,
// behaviours and the touch controller are the player's own copies, which can change while the
// shared scheme stays constant.
PlayerControls::PlayerControls()
    : scheme(LoadScheme()),
      categories(scheme->keyMapCategories),
      behaviours(scheme->behaviours),
      touchController(scheme->touchController),
      states(scheme->actions.size()),
      lastController(RawInput::MouseIsFinger() ? ControllerKind::Custom : ControllerKind::Keyboard)
{
    LoadDefaultKeyMaps();
}

bool PlayerControls::WasPressed(std::string_view action) const
{
    const ActionState& state = StateOf(action);
    return state.held && !state.wasHeld;
}

bool PlayerControls::WasReleased(std::string_view action) const
{
    const ActionState& state = StateOf(action);
    return !state.held && state.wasHeld;
}

void PlayerControls::AssignPad(int id)
{
    if (std::ranges::find(assignedPads, id) == assignedPads.end())
        assignedPads.push_back(id);
}

void PlayerControls::SetKeyMapsEnabled(std::string_view category, bool enabled)
{
    const auto found = std::ranges::find(categories, category, &KeyMapCategory::name);
    if (found == categories.end())
        throw std::out_of_range(fmt::format("There is no category of key maps '{}'", category));
    // The maps are left as they are; KeyValue reads this flag. As it belongs to the category, it
    // survives the loading of other maps.
    found->enabled = enabled;
}

std::shared_ptr<KeyMap> PlayerControls::FindKeyMap(int category) const
{
    const auto found = std::ranges::find(keyMaps, category, &KeyMap::Category);
    return found == keyMaps.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<KeyMap>> PlayerControls::AssignableKeyMaps() const
{
    // Only the list is copied. The maps are shared, so a Replace on one of them takes effect in
    // the next update.
    auto maps = keyMaps;
    std::erase_if(maps, [this](const auto& map) { return !CategoryOf(*map).userAssignable; });
    return maps;
}

void PlayerControls::LoadDefaultKeyMaps()
{
    keyMaps.clear();
    AddMissingKeyMaps();
}

void PlayerControls::ClearAssignableKeyMaps()
{
    std::erase_if(keyMaps, [this](const auto& map) { return CategoryOf(*map).userAssignable; });
}

void PlayerControls::AddKeyMapsFromXml(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        std::optional<KeyMap> map = KeyMap::FromXml(*scheme, text);
        if (!map) {
            Logger::Warning("A saved key map is damaged and is left out.");
            continue;
        }
        // FindKeyMap returns its own pointer, not a reference into the list that is being erased
        // from. Without a map of the category it is null and matches nothing. Of two texts for one
        // category, the later wins.
        std::erase(keyMaps, FindKeyMap(map->Category()));
        keyMaps.push_back(std::make_shared<KeyMap>(std::move(*map)));
    }
    AddMissingKeyMaps();
}

void PlayerControls::Update()
{
    bool padUsed = false;
    bool touchUsed = false;
    for (size_t i = 0; i < states.size(); ++i) {
        const InputAction& action = scheme->actions[i];
        ActionState& state = states[i];
        const float fromPads = PadValue(action);
        const float fromTouch = TouchValue(action);
        // Only a change from rest counts as use: a stick held at 0.4 counts in its first update,
        // and again only after it has been back at 0.
        padUsed |= std::exchange(state.fromPads, fromPads) == 0 && fromPads != 0;
        touchUsed |= std::exchange(state.fromTouch, fromTouch) == 0 && fromTouch != 0;

        // Keys come first, so they win a tie: a key at 1 against a pad at -1 gives 1.
        state.value = Stronger(KeyValue(action), Stronger(fromPads, fromTouch));
        // The inner exchange yields the previous update's state. The value keeps its sign here:
        // with a press point of 0.5, an axis at -1 is not held.
        state.wasHeld = std::exchange(state.held, state.value >= behaviours.front().pressPoint);
    }
    NoteLastController(padUsed, touchUsed);
}

const PlayerControls::ActionState& PlayerControls::StateOf(std::string_view action) const
{
    const auto found = std::ranges::find(scheme->actions, action, &InputAction::name);
    if (found == scheme->actions.end())
        throw std::out_of_range(fmt::format("There is no input action '{}'", action));
    return states[found - scheme->actions.begin()];
}

const KeyMapCategory& PlayerControls::CategoryOf(const KeyMap& map) const
{
    // The map's category must be in the list, as the result is dereferenced at once.
    return *std::ranges::find(categories, map.Category(), &KeyMapCategory::id);
}

void PlayerControls::AddMissingKeyMaps()
{
    for (const KeyMapCategory& category : categories) {
        if (!FindKeyMap(category.id))
            keyMaps.push_back(std::make_shared<KeyMap>(*scheme, category.id));
    }
}

float PlayerControls::KeyValue(const InputAction& action) const
{
    // With no key held the value is 0 in any case, so the search for the map is skipped.
    const auto map = action.keyMap && !RawInput::HeldKeys().empty() ? FindKeyMap(*action.keyMap) : nullptr;
    if (!map || !CategoryOf(*map).enabled)
        return 0;

    // Flags rather than a sum: two held keys of the same pole still give 1, and opposite ones
    // cancel out to 0.
    bool positive = false;
    bool negative = false;
    for (const KeyBinding& binding : map->Bindings()) {
        if (binding.actionId == action.id && RawInput::IsHeld(binding.key))
            (binding.pole == AxisPole::Positive ? positive : negative) = true;
    }
    return static_cast<float>(positive - negative);
}

float PlayerControls::PadValue(const InputAction& action) const
{
    float value = 0;
    for (const GamePad& pad : RawInput::GamePads()) {
        if (action.pad && std::ranges::find(assignedPads, pad.id) != assignedPads.end())
            value = Stronger(value, pad.ValueOf(*action.pad));
    }
    // Stretches what lies beyond the dead zone over the full range, so that a value does not jump
    // at its edge. With a dead zone of 0.2, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, and -0.6 becomes
    // -0.5.
    return Sign(value) * InverseLerp(behaviours.front().deadZone, 1, std::abs(value));
}

float PlayerControls::TouchValue(const InputAction& action) const
{
    float value = 0;
    // An element that the touch controller lacks throws here, and so out of Update.
    for (const std::string& element : action.touch)
        value = Stronger(value, touchController.ValueOf(element));
    return value;
}

void PlayerControls::NoteLastController(bool padUsed, bool touchUsed)
{
    const InputDevices& devices = InputDevices::Get();
    ControllerKind kind = lastController;
    // The mouse comes before the touch controller, through which the game passes its left button on.
    if (devices.keys.AnyPressed())
        kind = ControllerKind::Keyboard;
    else if (devices.mouseButtons.AnyPressed() && !RawInput::MouseIsFinger())
        kind = ControllerKind::Mouse;
    else if (padUsed)
        kind = ControllerKind::Joystick;
    else if (touchUsed && (RawInput::MouseIsFinger() || devices.mouseButtons.now.empty()))
        kind = ControllerKind::Custom;

    // The field is already set when the event is raised, so a handler that asks LastController
    // gets the new kind. If no device was used, the kind is unchanged and no event follows.
    if (std::exchange(lastController, kind) != kind)
        lastControllerChanged(kind);
}

} // namespace engine
