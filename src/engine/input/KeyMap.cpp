/*
 * Holds the key slots of one key map category. The constructor fills them with the scheme's
 * defaults, FromXml lays a saved map over these, and ToXml writes them out. The slot id ties a
 * saved binding to its slot, so saving and loading both rest on the formula in AddSlots.
 * BindingsOf gives copies, and Replace puts a changed key back.
 */
#include "engine/input/KeyMap.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/input/ControlScheme.h"
#include "engine/input/FlatXml.h"

#include <algorithm>

namespace engine {

KeyMap::KeyMap(const ControlScheme& scheme, int category) : category(category)
{
    for (const InputAction& action : scheme.actions) {
        // An unset `keyMap` equals no category, so such an action is skipped too.
        if (action.keyMap != category)
            continue;
        AddSlots(action.id, AxisPole::Positive, action.keys);
        if (action.kind == ActionKind::Axis)
            AddSlots(action.id, AxisPole::Negative, action.negativeKeys);
    }
}

// With pole numbers 0 and 1, action 3 owns the ids from 6 * SLOTS to 8 * SLOTS - 1, and action 4
// begins right after. Changing SLOTS would shift the ids in maps already saved.
void KeyMap::AddSlots(int actionId, AxisPole pole, const std::vector<Key>& keys)
{
    // The id follows from the action's, so that a saved map still fits when actions are added.
    const int firstId = (actionId * 2 + EnumNumber(pole)) * SLOTS;
    // Missing keys become None, to be assigned later, and keys beyond SLOTS are dropped.
    for (int slot = 0; slot < SLOTS; ++slot)
        bindings.push_back({firstId + slot, actionId, pole, HasIndex(keys, slot) ? keys[slot] : Key::None});
}

std::optional<KeyMap> KeyMap::FromXml(const ControlScheme& scheme, std::string_view xml)
{
    const auto root = FlatXml::Parse(xml);
    if (!root || root->name != "KeyMap")
        return std::nullopt;
    const auto id = Text::ParseInt(root->Attribute("category"));
    if (!id)
        return std::nullopt;
    const auto isIt = [&](const KeyMapCategory& category) { return category.id == id && category.userAssignable; };
    if (std::ranges::none_of(scheme.keyMapCategories, isIt))
        return std::nullopt;

    // Starting from the defaults, a slot that the saved map lacks keeps its default key.
    KeyMap map(scheme, *id);
    for (const FlatXml& saved : root->children) {
        const auto slotId = Text::ParseInt(saved.Attribute("id"));
        const auto key = ParseEnum<Key>(saved.Attribute("key"));
        if (!slotId || !key || !IsEnumDefined(*key))
            return std::nullopt;
        // An id that fits no slot is passed over, while an unreadable id or key rejects the whole
        // text.
        if (const auto slot = std::ranges::find(map.bindings, *slotId, &KeyBinding::id); slot != map.bindings.end())
            slot->key = *key;
    }
    return map;
}

std::string KeyMap::ToXml() const
{
    std::string xml = fmt::format(R"(<KeyMap category="{}">)", category);
    // Empty slots are written as None, or a default key that was cleared would come back on
    // loading.
    for (const KeyBinding& binding : bindings)
        xml += fmt::format(R"(<Binding id="{}" key="{}"/>)", binding.id, binding.key);
    return xml + "</KeyMap>";
}

std::vector<KeyBinding> KeyMap::BindingsOf(int actionId) const
{
    std::vector<KeyBinding> found;
    std::ranges::copy_if(bindings, std::back_inserter(found),
                         [=](const KeyBinding& binding) { return binding.actionId == actionId; });
    return found;
}

bool KeyMap::Replace(const KeyBinding& binding)
{
    // Id, action and pole must all match, so a binding from another map changes nothing unless it
    // fits a slot here.
    const auto slot = std::ranges::find_if(bindings, [&](const KeyBinding& present) {
        return present.id == binding.id && present.actionId == binding.actionId && present.pole == binding.pole;
    });
    if (slot != bindings.end())
        slot->key = binding.key;
    return slot != bindings.end();
}

} // namespace engine
