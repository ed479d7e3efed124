/*
 * Gives the player his keys when the scene starts: the stored ones, or on the first run the
 * defaults, which are then stored.
 */
#include "game/battle_ui/keys/LoadInputMaps.h"

#include "engine/content/Fields.h"
#include "engine/input/PlayerControls.h"
#include "game/battle_ui/keys/SavedKeyMaps.h"

REGISTER_COMPONENT(LoadInputMaps);

void LoadInputMaps::OnStart()
{
    if (!SavedKeyMaps::IsFirstRun()) {
        SavedKeyMaps::Load();
        return;
    }
    PlayerControls::Get().LoadDefaultKeyMaps();
    // Set before Save, so that the flag is written out together with the maps.
    SavedKeyMaps::EndFirstRun();
    SavedKeyMaps::Save();
}
