/*
 * Shows the first key bound to an action, in short form, or nothing if the action has no key.
 */
#include "game/battle_ui/controls/HintManager.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/input/KeyMap.h"
#include "engine/input/PlayerControls.h"
#include "engine/widgets/Label.h"
#include "game/battle_ui/keys/SavedKeyMaps.h"

REGISTER_COMPONENT(HintManager);

void HintManager::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("label", label);
    field("actionId", actionId);
}

void HintManager::Initialize()
{
    // Hidden first, so that the early return leaves no old key on show.
    wrapper->SetActive(false);
    const std::shared_ptr<KeyMap> map = PlayerControls::Get().FindKeyMap(SavedKeyMaps::EDITABLE_CATEGORY);
    const std::vector<KeyBinding> bindings = map ? map->BindingsOf(actionId) : std::vector<KeyBinding>();
    if (bindings.empty())
        return;
    // A key named Alpha1 turns into "alpha1" and then "1".
    label->SetText(Text::Replace(Text::Lower(EnumName(bindings.front().key)), "alpha", ""));
    wrapper->SetActive(true);
}
