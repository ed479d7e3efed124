/*
 * Turns battle events and global messages into spoken announcements. On waking it finds the voice
 * manager on its own object, then subscribes to both sources. Simple cases go through the Announce
 * helpers, which bind an event or message to a key; the others have handlers that check the
 * payload first. Play then hands the key to the manager. The broker must be set before OnWake,
 * which already uses it.
 */
#include "game/media/voice/VoiceDispatcher.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle/BonusType.h"
#include "game/battle_ui/chat/BattleChatCommands.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/voice/VoiceManager.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/FirearmsController.h"

REGISTER_COMPONENT(VoiceDispatcher);

namespace {

// A bonus type that is not in this table is picked up in silence.
constexpr std::pair<BonusType, VoiceEventKey> BONUS_VOICES[] = {
    {BonusType::Silver, VoiceEventKey::PickedUpBonusSilver},
    {BonusType::Gold, VoiceEventKey::PickedUpBonusGold},
    {BonusType::Experience, VoiceEventKey::PickedUpBonusExperience},
    {BonusType::Fuel, VoiceEventKey::PickedUpBonusFuel},
    {BonusType::Reload, VoiceEventKey::PickedUpBonusROF},
    {BonusType::Attack, VoiceEventKey::PickedUpBonusDamage},
    {BonusType::Health, VoiceEventKey::PickedUpBonusArmor},
};

bool IsMe(int playerId)
{
    return playerId == BattleController::MyPlayerId();
}

} // namespace

void VoiceDispatcher::OnWake()
{
    // Comes before the subscriptions, since the handlers use the manager without testing it.
    voiceManager = Object().Get<VoiceManager>();
    ListenToBattle();
    ListenToMessages();
}

void VoiceDispatcher::ListenToBattle()
{
    AnnounceIfSet(EventId::SACLOSLaunchRequired, VoiceEventKey::SACLOSLaunchRequired);
    AnnounceIfSet(EventId::MissileThreat, VoiceEventKey::MissileThreat);
    AnnounceIfSet(EventId::IRCMLaunchRequired, VoiceEventKey::IRCMLaunchRequired);
    AnnounceIfMine(EventId::VehicleCrashing, VoiceEventKey::Crashing);
    AnnounceIfMine(EventId::TankOutOfTime, VoiceEventKey::BattleEndTimeouted);
    AnnounceIfMine(EventId::TankShotMissed, VoiceEventKey::MissedShot);
    Announce(EventId::QuestCompleted, VoiceEventKey::QuestCompleted);
    Announce(EventId::WeaponOverheated, VoiceEventKey::WeaponOverheated);

    Dispatcher::Subscribe(EventId::ShellHit, BIND(OnShellHit));
    Dispatcher::Subscribe(EventId::ItemTaken, BIND(OnItemTaken));
    Dispatcher::Subscribe(EventId::TargetAimed, BIND(OnTargetAimed));
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(OnTankTakesDamage));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
    Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(OnBattleChatCommand));
}

void VoiceDispatcher::ListenToMessages()
{
    Announce<GameUpdateRequiredMessage>(VoiceEventKey::UpdateGameRequired);
    Announce<UnitInstalledMessage>(VoiceEventKey::VehicleInstall);
    Announce<PatternExpiredMessage>(VoiceEventKey::PatternConsumed);
    Announce<DecalExpiredMessage>(VoiceEventKey::DecalConsumed);

    broker->Receive<ModuleReceivedMessage>().Subscribe(BIND(OnModuleReceived));
    broker->Receive<VoiceRequiredMessage>().Subscribe(BIND(OnVoiceRequired));
}

void VoiceDispatcher::Announce(EventId id, VoiceEventKey key)
{
    // The key is captured by value, as the parameter is long gone when the event arrives.
    Dispatcher::Subscribe(id, {this, [this, key](const BattleEvent&) { Play(key); }});
}

// Only for events that carry an EventInfo_B; one whose flag is false is passed over.
void VoiceDispatcher::AnnounceIfSet(EventId id, VoiceEventKey key)
{
    const auto playIfSet = [this, key](const BattleEvent& event) {
        if (event.As<EventInfo_B>().bool1)
            Play(key);
    };
    Dispatcher::Subscribe(id, {this, playIfSet});
}

// Only for events that carry an EventInfo_I with the player's id in int1.
void VoiceDispatcher::AnnounceIfMine(EventId id, VoiceEventKey key)
{
    const auto playIfMine = [this, key](const BattleEvent& event) {
        if (IsMe(event.As<EventInfo_I>().int1))
            Play(key);
    };
    Dispatcher::Subscribe(id, {this, playIfMine});
}

// Defined in this source file, so it can only be instantiated for the messages used here.
template <class Message>
void VoiceDispatcher::Announce(VoiceEventKey key)
{
    broker->Receive<Message>().Subscribe({this, [this, key](const Message&) { Play(key); }});
}

void VoiceDispatcher::OnShellHit(const EventInfo_IIIIV& hit)
{
    // Other players' hits raise the same event, so the id in int1 decides.
    if (IsMe(hit.int1))
        Play(VoiceEventKey::ShellHit);
}

void VoiceDispatcher::OnItemTaken(const EventInfo_III& item)
{
    // Here the player's id is in int3, while int1 holds the bonus type.
    if (!IsMe(item.int3))
        return;

    // Each type occurs once in the table, so at most one key is played although the loop runs on.
    for (const auto& [bonus, key] : BONUS_VOICES) {
        if (static_cast<int>(bonus) == item.int1)
            Play(key);
    }
}

void VoiceDispatcher::OnTargetAimed(const EventInfo_IIB& aiming)
{
    const Ref<VehicleController> unit = BattleController::MyVehicle();
    // The unit is tested too, because the player may have no vehicle at this moment.
    if (!aiming.bool1 || !IsMe(aiming.int1) || !unit)
        return;

    // Calls for a shot only when one can be fired; a unit without a FirearmsController gets no
    // call.
    if (const auto firearms = unit->Object().Get<FirearmsController>(); firearms && firearms->IsReady())
        Play(VoiceEventKey::ShotRequired);
}

void VoiceDispatcher::OnTankTakesDamage(const EventInfo_U& damage)
{
    // Entry 0 of the payload is the victim's id, and entry 2 is the one compared with the player's
    // own.
    const Ref<VehicleController> victim = BattleController::FindVehicle(damage[0].As<int>());
    // A victim without armour left earns no GoodShot; kills have their own announcement in
    // OnTankKilled.
    if (IsMe(damage[2].As<int>()) && victim && victim->Armor() > 0)
        Play(VoiceEventKey::GoodShot);
}

void VoiceDispatcher::OnTankKilled(const EventInfo_II& kill)
{
    const Ref<VehicleController> victim = BattleController::FindVehicle(kill.int1);
    const Ref<VehicleController> killer = BattleController::FindVehicle(kill.int2);
    // The player's own loss is tested first, so if both ids are the player's, MyTankDestroyed is
    // played and not EnemyKilled.
    if (IsMe(kill.int1))
        Play(VoiceEventKey::MyTankDestroyed);
    else if (IsMe(kill.int2) && victim && killer && victim->TeamId() != killer->TeamId())
        Play(VoiceEventKey::EnemyKilled);
}

void VoiceDispatcher::OnBattleChatCommand(const EventInfo_U& command)
{
    // The id comes from a peer, and may be any number.
    const auto id = static_cast<BattleChatCommands::Id>(command[1].As<int>());
    // An id that the dictionary lacks gives null, and the command is not voiced.
    if (const VoiceEventKey* key = BattleChatCommands::chatVoiceDict.Find(id))
        Play(*key);
}

void VoiceDispatcher::OnModuleReceived()
{
    // Asks the manager anew for each message, so a change of its delay counts from the next module
    // on.
    if (voiceManager->UseDelay())
        CallAfter(voiceManager->DelayBefore(), BIND(PlayModuleDelivered));
    else
        PlayModuleDelivered();
}

void VoiceDispatcher::OnVoiceRequired(const VoiceRequiredMessage& message)
{
    // The message carries the key as a plain number, so its sender has to use the values of
    // VoiceEventKey.
    Play(static_cast<VoiceEventKey>(message.voiceEventId));
}

void VoiceDispatcher::Play(VoiceEventKey key) const
{
    // Adds no limit of its own: a key that is requested twice is passed on twice.
    voiceManager->Play(key);
}
