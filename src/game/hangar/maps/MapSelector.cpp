/*
 * Fills a tile with its map's data and switches it between a locked and an open look. Init stores
 * the data, names and pictures the tile, and ends in SetLocker, which compares the server's flag
 * and the player's level with what it found last time. A language change runs SetLocker again.
 * Taps are passed to the scrollbar, whose answer picks the sound.
 */
#include "game/hangar/maps/MapSelector.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/hangar/maps/MapSelectionScrollbar.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/waiting/WaitingIndicatorBase.h"

REGISTER_COMPONENT(MapSelector);

void MapSelector::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void MapSelector::Describe(Fields& field)
{
    field("mapNameLabels", mapNameLabels);
    field("locker", locker);
    field("disablerScript", disablerScript);
    field.Required("mapLevelWrapper", mapLevelWrapper);
    field.Required("fuelRequiredWrapper", fuelRequiredWrapper);
    field("mapPreviewSprites", mapPreviewSprites);
    field("sprCollection", sprCollection);
    field.Required("lblMapAvailabilityLevel", lblMapAvailabilityLevel);
    field("setTo_lblMapAvailabilityLevel_OnlyMapLevel", showsOnlyMapLevel);
    field.Required("lblFuelRequired", lblFuelRequired);
    field.Required("playersCountWrapper", playersCountWrapper);
    field.Required("lblPlayersCount", lblPlayersCount);
    field("waitingIndicator", waitingIndicator);
    field.Method(BIND(OnClick));
}

void MapSelector::OnWake()
{
    // The count stays hidden until SetPlayersCount shows it.
    playersCountWrapper->SetActive(false);
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(SetLocker));
}

bool MapSelector::IsPlayerLevelEnoughToPlayThisMap() const
{
    return profile->Level() >= mapLevel;
}

Ref<Touchable> MapSelector::UiItem() const
{
    return Object().Get<Touchable>();
}

Ref<ToggleButton> MapSelector::UiToggleButton() const
{
    return Object().Get<ToggleButton>();
}

void MapSelector::Init(Vector2 position, GameManager::MapId map, int level, int fuel, bool enabledOnTheServer)
{
    mapId = map;
    mapLevel = level;
    fuelRequired = fuel;
    isMapEnabledOnTheServer = enabledOnTheServer;

    // The enum's name serves three times: for the tile's object, for its labels and as the key of
    // its picture.
    const std::string name(EnumName(map));
    Object().SetName(name);
    Object().SetLocalPosition({position, Object().LocalPosition().z});
    for (const Ref<Label>& label : mapNameLabels) {
        if (label) {
            // Renamed before the agent is added, so a new agent starts on an object that already
            // bears the map's name.
            label->Object().SetName(name);
            label->Object().GetOrAdd<LabelLocalizationAgent>();
        }
    }
    for (const Ref<Sprite>& preview : mapPreviewSprites) {
        // The random tile keeps the picture it came with. The test reads mapId, which therefore
        // has to be set above.
        if (preview && !IsRandom())
            preview->SetPicture(SpriteSheet::Find(sprCollection), name);
    }
    // Comes last, since it reads the level, the fuel and the server flag stored above.
    SetLocker();
}

void MapSelector::SetLocker()
{
    const bool open = IsMapAvailableForPlay();
    // Only a tile that was open and still is can be skipped, as it shows no translated text. A
    // locked one is always redrawn, because its text depends on the language.
    if (std::exchange(alreadyCheckIfLocked, open) && open)
        return;

    if (disablerScript)
        disablerScript->SetActivated(open);
    MiscTools::SetObjectsActivity(!open, locker, mapLevelWrapper);
    fuelRequiredWrapper->SetActive(open);
    // A touch on a locked tile falls through to the strip.
    Object().GetOrAdd<HitBox>()->SetEnabled(open);

    if (open)
        lblFuelRequired->SetText(std::to_string(fuelRequired));
    else
        lblMapAvailabilityLevel->SetText(LockText());
}

std::string MapSelector::LockText() const
{
    // The server's flag goes before the level: a disabled map shows this text even to a player
    // whose level is high enough. Otherwise a map of level 7 shows either a bare "7" or the
    // translated sentence around it.
    if (!isMapEnabledOnTheServer)
        return Localizer::GetText("lblMapSoon");
    return showsOnlyMapLevel ? std::to_string(mapLevel) : Localizer::GetText("lblMapAvailabilityLevel", mapLevel);
}

void MapSelector::SetPlayersCount(int count, bool showWaitingIndicator)
{
    const bool shown = IsMapAvailableForPlay() && !IsRandom();
    playersCountWrapper->SetActive(shown);
    if (!shown)
        return;

    // While waiting, the label is emptied and the count passed in is not shown.
    lblPlayersCount->SetText(showWaitingIndicator ? "" : std::to_string(count));
    if (waitingIndicator)
        waitingIndicator->SetActive(showWaitingIndicator);
}

void MapSelector::OnClick(const Ref<Touchable>& item)
{
    using enum PlaySoundMessage::ButtonSounds;
    const bool chosen = MapSelectionScrollbar::Instance()->SelectedItemToCenter(item);
    broker->Publish(PlaySoundMessage{chosen ? MapSelect : ToConsumable});
}
