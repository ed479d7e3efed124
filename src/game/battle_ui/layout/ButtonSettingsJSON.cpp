/*
 * Turns a button layout into a JSON text in the preferences and back. The dictionary has a
 * position and a scale for each LayoutButton, under names made from the lowercased enum names, and
 * the player's layout and the default are kept under separate keys. Reading is all or nothing: one
 * malformed entry rejects the whole layout, while an absent one counts as zeros.
 */
#include "game/battle_ui/layout/ButtonSettingsJSON.h"

#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "engine/value/Value.h"

namespace {

constexpr std::array<const char*, 3> AXES = {"x", "y", "z"};

/// "fire_pos", "bonus1_s".
std::string MemberName(int button, std::string_view suffix)
{
    // Renaming a member of LayoutButton would therefore lose its stored place.
    return Text::Lower(EnumName(static_cast<LayoutButton>(button))).append(suffix);
}

Value Written(Vector3 vector)
{
    Value written = Value::NewDictionary();
    for (int axis = 0; axis < CountOf(AXES); ++axis)
        written.Set(AXES[axis], vector[axis]);
    return written;
}

/// What is absent reads as zero.
bool Read(const Value& stored, Vector3& vector)
{
    if (!stored.IsNull() && !stored.IsDictionary())
        return false;
    for (int axis = 0; axis < CountOf(AXES); ++axis) {
        const Value& number = stored[AXES[axis]];
        if (!number.IsNull() && !number.IsNumber())
            return false;
        // JSON may hold a number that fits a double but no float, such as 1e300.
        if (std::abs(number.DoubleOr(0)) > std::numeric_limits<float>::max())
            return false;
        vector[axis] = static_cast<float>(number.DoubleOr(0));
    }
    return true;
}

} // namespace

void ButtonSettingsJSON::ToJSON(const ButtonSettingsJSON& layout, bool isDefault)
{
    Value stored = Value::NewDictionary();
    for (int button = 0; button < LAYOUT_BUTTON_COUNT; ++button)
        stored.Set(MemberName(button, "_pos"), Written(layout.positions[button]));
    for (int button = 0; button < LAYOUT_BUTTON_COUNT; ++button)
        stored.Set(MemberName(button, "_s"), Written(layout.scales[button]));
    // Only sets the value; HideWithSave follows it with Preferences::Save.
    Preferences::SetText(isDefault ? DEF_BTN_SETTINGS : BTN_SETTINGS, Json::Write(stored));
}

std::optional<ButtonSettingsJSON> ButtonSettingsJSON::Parse(std::string_view text)
{
    const std::optional<Value> stored = Json::Parse(text);
    if (!stored || !stored->IsDictionary())
        return std::nullopt;

    ButtonSettingsJSON layout;
    // A layout without the punch entries is accepted, and gives that button a zero position and
    // scale.
    for (int button = 0; button < LAYOUT_BUTTON_COUNT; ++button) {
        if (!Read((*stored)[MemberName(button, "_pos")], layout.positions[button]) ||
            !Read((*stored)[MemberName(button, "_s")], layout.scales[button]))
            return std::nullopt;
    }
    return layout;
}

std::optional<ButtonSettingsJSON> ButtonSettingsJSON::FromJson()
{
    return Parse(Preferences::GetText(BTN_SETTINGS));
}

std::optional<ButtonSettingsJSON> ButtonSettingsJSON::DefaultSettings()
{
    return Parse(Preferences::GetText(DEF_BTN_SETTINGS));
}

bool ButtonSettingsJSON::CheckDefaultSettings()
{
    return Preferences::Has(DEF_BTN_SETTINGS);
}
