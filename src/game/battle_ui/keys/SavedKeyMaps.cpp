/*
 * Keeps the player's input behaviours and key maps as XML texts in the preferences, one entry for
 * each. Save and Load build the entry names with the same helpers, so both must run under the same
 * player name to meet. The first-run flag is an entry of its own, which the callers check before
 * they choose between the defaults and Load.
 */
#include "game/battle_ui/keys/SavedKeyMaps.h"

#include "engine/device/Preferences.h"
#include "engine/input/InputBehaviour.h"
#include "engine/input/KeyMap.h"
#include "engine/input/PlayerControls.h"

namespace {

constexpr std::string_view FIRST_RUN_KEY = "DefaultInputMapsSaved";

std::string BaseKey()
{
    return "Lumbrook|playerName=" + PlayerControls::Get().Name();
}

std::string BehaviourKey(const InputBehaviour& behaviour)
{
    return fmt::format("{}|dataType=InputBehavior|id={}", BaseKey(), behaviour.id);
}

// The category is the only part that differs between one player's maps. Changing any other part
// leaves the stored maps unfound.
std::string MapKey(int category)
{
    return fmt::format("{}|dataType=ControllerMap|controllerMapType={}|categoryId={}|layoutId={}|hardwareIdentifier={}",
                       BaseKey(), KeyMap::TYPE_NAME, category, KeyMap::LAYOUT, KeyMap::HARDWARE);
}

} // namespace

bool SavedKeyMaps::IsFirstRun()
{
    return !Preferences::Has(FIRST_RUN_KEY);
}

void SavedKeyMaps::EndFirstRun()
{
    Preferences::SetInt(FIRST_RUN_KEY, 1);
}

void SavedKeyMaps::Save()
{
    PlayerControls& player = PlayerControls::Get();
    for (const InputBehaviour& behaviour : player.Behaviours())
        Preferences::SetText(BehaviourKey(behaviour), behaviour.ToXml());
    for (const std::shared_ptr<KeyMap>& map : player.AssignableKeyMaps())
        Preferences::SetText(MapKey(map->Category()), map->ToXml());
    Preferences::Save();
}

void SavedKeyMaps::Load()
{
    PlayerControls& player = PlayerControls::Get();
    for (InputBehaviour& behaviour : player.Behaviours()) {
        if (const std::string xml = Preferences::GetText(BehaviourKey(behaviour)); !xml.empty())
            behaviour.ImportXml(xml);
    }

    // Gathered before the clearing, so that a player with nothing stored keeps the maps he has.
    std::vector<std::string> texts;
    for (const KeyMapCategory& category : player.KeyMapCategories()) {
        if (std::string xml = Preferences::GetText(MapKey(category.id)); category.userAssignable && !xml.empty())
            texts.push_back(std::move(xml));
    }
    if (texts.empty())
        return;
    player.ClearAssignableKeyMaps();
    player.AddKeyMapsFromXml(texts);
}
