/*
 * Runs the page on which the player gives actions new keys. Two neighbouring slots belong to one
 * entry of ROWS, and BindingAt turns a slot's index into a binding of the selected key map. A
 * click makes a slot wait and blink; the next held key or the timeout ends the wait, and the
 * labels are then written anew. Changes go straight into the key map in use, and from here reach
 * the preferences through SaveAllMaps.
 */
#include "game/battle_ui/keys/UserRemapKeyboard.h"

#include "engine/content/Fields.h"
#include "engine/input/KeyMap.h"
#include "engine/input/PlayerControls.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/keys/SavedKeyMaps.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarPage.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/tweens/TweenBlink.h"

#include <algorithm>

REGISTER_COMPONENT(UserRemapKeyboard);

namespace {

/// A line of the page, by the names that content gives its action and its slots.
struct KeyRow {
    const char* action;
    std::array<const char*, KeyMap::SLOTS> slots;
    AxisPole pole = AxisPole::Positive;
};

// The order is that of actionIds and, two by two, of items. The pole tells rows apart when they
// share one action id, as the two ends of an axis do.
constexpr KeyRow ROWS[] = {
    {"Fire", {"Fire1", "Fire2"}},
    {"MoveForward", {"MoveForward1", "MoveForward2"}},
    {"MoveBackward", {"MoveBackward1", "MoveBackward2"}, AxisPole::Negative},
    {"TurnLeft", {"TurnLeft1", "TurnLeft2"}, AxisPole::Negative},
    {"TurnRight", {"TurnRight1", "TurnRight2"}},
    {"TurretLeft", {"TurretLeft1", "TurretLeft2"}, AxisPole::Negative},
    {"TurretRight", {"TurretRight1", "TurretRight2"}},
    {"CenterTurret", {"CenterTurret1", "CenterTurret2"}},
    {"Zoom", {"Zoom1", "Zoom2"}},
    {"Consumable1", {"Consumable11", "Consumable12"}},
    {"Consumable2", {"Consumable21", "Consumable22"}},
    {"Consumable3", {"Consumable31", "Consumable32"}},
    {"CruiseControl", {"CruiseControlItem1", "CruiseControlItem2"}},
    {"ForceReload", {"ForceReload1", "ForceReload2"}},
    {"Punch", {"Punch1", "Punch2"}},
};
static_assert(std::size(ROWS) * KeyMap::SLOTS == UserRemapKeyboard::ITEMS_CAPACITY);

} // namespace

void UserRemapKeyboard::Describe(Fields& field)
{
    HangarPage::Describe(field);
    for (int row = 0; row < CountOf(actionIds); ++row)
        field.Required(ROWS[row].action, actionIds[row]);
    // Slot 3 gives row 1 and place 1, thus the content name MoveForward2.
    for (int slot = 0; slot < ITEMS_CAPACITY; ++slot)
        field.Required(ROWS[slot / KeyMap::SLOTS].slots[slot % KeyMap::SLOTS], items[slot]);
    field("NoneKey", noneKey);
    field.Method(BIND(OpenPage));
    field.Method(BIND(ClickButton));
    field.Method(BIND(SaveAllMaps));
    field.Method(BIND(ResetOnDefault));
}

void UserRemapKeyboard::OpenPage()
{
    PlayClick();
    GUIPager::SetActivePage("KeyboardSettings");
}

void UserRemapKeyboard::Show()
{
    if (!SavedKeyMaps::IsFirstRun()) {
        LoadAllMaps();
        return;
    }
    ResetOnDefault();
    SavedKeyMaps::EndFirstRun();
    SaveAllMaps();
}

void UserRemapKeyboard::SaveAllMaps()
{
    PlayClick();
    SavedKeyMaps::Save();
    GUIPager::Back();
}

void UserRemapKeyboard::LoadAllMaps()
{
    SavedKeyMaps::Load();
    LabelSlots();
}

void UserRemapKeyboard::ResetOnDefault()
{
    PlayClick();
    PlayerControls::Get().LoadDefaultKeyMaps();
    LabelSlots();
}

std::optional<KeyBinding> UserRemapKeyboard::BindingAt(int slot) const
{
    const int row = slot / KeyMap::SLOTS;
    std::vector<KeyBinding> bindings = selectedMap->BindingsOf(actionIds.at(row));
    // Dropped before counting, so that the place counts only bindings of the row's own direction.
    // Slot 5 is the second such binding of row 2; with just one there, the result is none.
    std::erase_if(bindings, [&](const KeyBinding& binding) { return binding.pole != ROWS[row].pole; });
    const int place = slot % KeyMap::SLOTS;
    return place < CountOf(bindings) ? std::optional(bindings[place]) : std::nullopt;
}

void UserRemapKeyboard::LabelSlots()
{
    // Looked up each time, as loading clears the assignable maps and adds others from the stored
    // texts.
    selectedMap = PlayerControls::Get().FindKeyMap(SavedKeyMaps::EDITABLE_CATEGORY);
    for (int slot = 0; slot < ITEMS_CAPACITY; ++slot) {
        const std::optional<KeyBinding> binding = BindingAt(slot);
        if (const Ref<Label> label = items[slot]->Object().Get<Label>(); label && binding)
            label->SetText(binding->key == Key::None ? noneKey : std::string(EnumName(binding->key)));
    }
}

// While one slot waits, further clicks are ignored. The slot must be one of items, as its index
// there selects the binding.
void UserRemapKeyboard::ClickButton(const Ref<Touchable>& slot)
{
    if (itemOnRemapKey || !selectedMap)
        return;
    itemOnRemapKey = slot;
    currentAssignmentChange = BindingAt(static_cast<int>(std::ranges::find(items, slot) - items.begin()));
    SetBlinking(true);
}

void UserRemapKeyboard::OnLateUpdate()
{
    if (!itemOnRemapKey)
        return;
    time += Time::Delta();
    // The timeout is tested first, so a key held in that very frame is no longer taken.
    if (time >= ASSIGMENT_TIMEOUT) {
        FinishRemap();
    } else if (!RawInput::HeldKeys().empty()) {
        Bind(RawInput::HeldKeys().front());
        FinishRemap();
    }
}

void UserRemapKeyboard::Bind(Key key)
{
    // A slot without a binding has nothing to replace, so the key is dropped and the wait just
    // ends.
    if (!currentAssignmentChange)
        return;
    for (KeyBinding binding : selectedMap->Bindings()) {
        // The copy loses its key in any case, but goes back into the map only if it had the wanted
        // one. If Space fires and is now given to the zoom, the fire binding stays with Key::None
        // and its label shows noneKey.
        if (std::exchange(binding.key, Key::None) == key)
            selectedMap->Replace(binding);
    }
    currentAssignmentChange->key = key;
    selectedMap->Replace(*currentAssignmentChange);
}

void UserRemapKeyboard::FinishRemap()
{
    // Hide calls this whether or not a slot is waiting.
    if (!itemOnRemapKey)
        return;
    // Must come before itemOnRemapKey is cleared, since the blinking is found through it.
    SetBlinking(false);
    itemOnRemapKey = nullptr;
    currentAssignmentChange.reset();
    time = 0;
    LabelSlots();
}

void UserRemapKeyboard::SetBlinking(bool blinks) const
{
    if (const Ref<TweenBlink> blink = itemOnRemapKey->Object().GetInParents<TweenBlink>())
        blink->SetActiveAnimation(blinks);
}

void UserRemapKeyboard::PlayClick() const
{
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
}
