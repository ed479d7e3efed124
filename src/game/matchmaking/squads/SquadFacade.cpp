/*
 * Joins the squad and invitation controllers to the rest of the game. Static calls go through the
 * single instance to the controllers, whose events come back through PassEventsOn as static events
 * and, for some, broker messages. Broker messages in turn refresh the local player's data in the
 * squad and move the controller between its states. Server data enters through
 * HandleProfileInfoChanges, which hands squads to one controller and invitations to the other.
 * Initialize must come first, since it creates the instance and makes all these connections.
 */
#include "game/matchmaking/squads/SquadFacade.h"

#include "engine/realtime/Realtime.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/social/SocialSettings.h"
#include "game/social/networks/ISocialService.h"
#include "game/startup/GameData.h"

namespace {

using State = PhotonSquadController::State;

// Holds the number between 0 and 255 before the cast drops the fraction: 300 gives 255, -3 gives 0
// and 99.7 gives 99.
std::uint8_t ToByte(double number)
{
    return static_cast<std::uint8_t>(std::clamp(number, 0.0, double{UINT8_MAX}));
}

} // namespace

void SquadFacade::Initialize(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    if (instance)
        return;

    const Ref<SceneObject> host = SceneObject::Create("SquadFacade");
    // The squad has to outlive a change of scene, so its host object does too.
    host->KeepAcrossScenes();
    instance = host->Add<SquadFacade>();
    instance->broker = globalBroker;
    instance->profile = profileInfo;
    instance->startTime = GameData::CorrectedCurrentTimeStamp();
    // The static queries dereference squads as soon as instance is set, so the controller must
    // exist before any event or message is connected.
    instance->squads = std::make_unique<HttpPhotonSquadController>(
        std::make_shared<PhotonPlayerModel>(profileInfo->profileId, profileInfo->PlayerName()), instance->invites);
    instance->PassEventsOn();
    instance->ListenToMessages();
}

// Needs squads to exist already. The handlers that publish through the broker capture this; the
// others only raise the static event of the matching name.
void SquadFacade::PassEventsOn()
{
    invites.OnInvitedToSquad += [](const SquadInvite& invite) { OnInvitedToSquad(invite); };
    // Listeners hear of the acceptance before the squad is joined, and the broker message follows
    // the join, so its receivers can already query the new squad.
    invites.OnInviteAccepted += {this, [this](const SquadInvite& invite) {
                                     OnInviteAccepted(invite);
                                     JoinByInvite(invite);
                                     broker->Publish(AcceptSquadInviteMessage{});
                                 }};
    invites.OnInviteSended += {this, [this](const std::shared_ptr<SquadPlayerModel>& player) {
                                   OnInviteSended(player);
                                   broker->Publish(SquadSendInviteMessage{});
                               }};

    squads->OnStateChangedEvent += [](State state) { OnStateChanged(state); };
    squads->OnLeaveWithReasonEvent += [](LeaveReasons reason) { OnLeaveWithReason(reason); };
    // The controller's battle event carries the array built in StartBattle, and FollowCaptain
    // unpacks it.
    squads->OnBattleStarted += BIND(FollowCaptain);
    squads->OnPlayerNotEnoughFuel += [](int playerID) { OnPlayerNotEnoughFuel(playerID); };
}

void SquadFacade::ListenToMessages()
{
    broker->Receive<NickNameChangedMessage>().Subscribe(BIND(RefreshMyPlayer));
    broker->Receive<FuelUpdatedMessage>().Subscribe(BIND(RefreshMyPlayer));
    broker->Receive<UnitInstalledMessage>().Subscribe(BIND(RefreshMyPlayer));
    broker->Receive<AfterSocialPlatformDefinedMessage>().Subscribe(BIND(RefreshMyPlayer));
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnHangarReady));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(OnProfileLoaded));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

SquadMember SquadFacade::Captain()
{
    return InSquad() ? instance->squads->Squad()->Captain() : nullptr;
}

std::vector<SquadMember> SquadFacade::Players()
{
    return InSquad() ? instance->squads->Squad()->Players() : std::vector<SquadMember>();
}

SquadMember SquadFacade::GetPlayerByID(int playerID)
{
    return InSquad() ? instance->squads->Squad()->GetPlayerByID(playerID) : nullptr;
}

// False without a squad, so a lone player must be handled by the caller.
bool SquadFacade::IsAllPlayersReady()
{
    return InSquad() && instance->squads->Squad()->IsAllPlayersReady();
}

int SquadFacade::GetMaxGroupLevelInSquad()
{
    // Starts from the local player's own vehicle, so the result is also usable without a squad.
    // Members whose soldier is not in the pool are passed over.
    int group = Shop::CurrentVehicleGroup();
    for (const SquadMember& member : Players()) {
        if (const auto soldier = ShopItemPool<VehicleInfo>::GetItemById(member->SoldierID()))
            group = std::max(group, soldier->vehicleGroup);
    }
    return group;
}

int SquadFacade::GetMaxBattlesCountInSquad()
{
    // Without a squad there is nobody to count, not even the local player, and the result is 0.
    std::int64_t count = 0;
    for (const SquadMember& member : Players())
        count = std::max(count, member->BattlesCount());
    return static_cast<int>(count);
}

double SquadFacade::GetMinFuelInSquad()
{
    // Starting from the maximum makes the lowest member's fuel win: a maximum of 10 with members
    // at 7 and 4 gives 4. Without a squad the maximum itself is returned.
    int fuel = ProfileInfo::Instance()->MaxFuel();
    for (const SquadMember& member : Players())
        fuel = std::min<int>(fuel, member->Fuel());
    return fuel;
}

// The comparison is strict: a squad created at 100 sets the limit to 105, and 105 itself is still
// too early. CreateSquad sets this limit but does not test it, so a caller that wants the pause
// asks here first.
bool SquadFacade::ReadyToCreate()
{
    return Time::Now() > (instance ? instance->nextCreationTime : 0);
}

void SquadFacade::CreateSquad()
{
    if (!instance)
        return;
    instance->nextCreationTime = Time::Now() + PAUSE_SQUAD_CREATE_TIME;
    instance->squads->CreateSquad();
    instance->broker->Publish(SquadCreatedMessage{});
}

void SquadFacade::JoinSquad(std::shared_ptr<SquadModel<PhotonPlayerModel>> squad)
{
    if (instance)
        instance->squads->JoinSquad(std::move(squad));
}

// Builds a provisional squad of the inviter, as captain, and the local player. It is filled before
// JoinSquad, so the controller receives a squad that already has both members and a captain.
void SquadFacade::JoinByInvite(const SquadInvite& invite)
{
    if (!instance)
        return;
    const auto squad = std::make_shared<PhotonPlayerModelSquad>();
    squad->AddPlayer(invite.fromPlayer);
    squad->SetCaptain(invite.fromPlayer->ID);
    // The squad shares the controller's own player object, so later changes by RefreshMyPlayer
    // reach this member as well.
    squad->AddPlayer(MyPlayer());
    // Set ahead of JoinSquad so that the controller already knows the squad's ID while joining.
    instance->squads->CurrentSquadID = invite.squadID;
    JoinSquad(squad);
}

// Must run before the controller leaves, while IsCaptain and InSquad still describe the old squad.
// The captain's leaving is published as a dissolution, another member's as a departure, and
// without a squad nothing is published.
void SquadFacade::AnnounceLeaving() const
{
    if (IsCaptain())
        broker->Publish(SquadDissolvedMessage{});
    else if (InSquad())
        broker->Publish(LeaveSquadMessage{});
}

void SquadFacade::LeaveSquad()
{
    if (!instance)
        return;
    instance->AnnounceLeaving();
    instance->squads->LeaveSquad();
}

void SquadFacade::LeaveSquadWithReason(LeaveReasons reason)
{
    if (!instance)
        return;
    instance->AnnounceLeaving();
    instance->squads->LeaveSquadWithReason(reason);
}

void SquadFacade::SendInviteTo(const std::shared_ptr<SquadPlayerModel>& player)
{
    if (!instance)
        return;
    // Written before the invitation goes out, so listeners to the sending already find the entry.
    // Inviting the same player again replaces it and restarts the pause: at 100 the limit becomes
    // 110.
    InvitedPlayers[player->ID] = {player, Time::Now() + INVITE_PAUSE_TIME};
    instance->invites.SendInvite(player);
}

void SquadFacade::KickPlayer(const PhotonPlayerModel& member)
{
    if (instance)
        instance->squads->KickPlayer(member.ID);
}

void SquadFacade::PlayerNotEnoughFuel(int playerID)
{
    if (instance)
        instance->squads->SendCommandToAll(SendData::Command::NOT_ENOUGH_FUEL, playerID);
}

void SquadFacade::SetSquadView(SquadView<PhotonPlayerModel>* view)
{
    if (instance)
        instance->squads->SetSquadView(view);
}

void SquadFacade::StartBattle(int mapId, bool isRandomMap)
{
    if (!instance)
        return;
    // FollowCaptain reads this array by position: the map's number first, then whether it was
    // picked at random. Both sides must keep that order.
    instance->squads->StartBattle(WireArray{mapId, isRandomMap});
    if (!Realtime::IsOffline())
        Realtime::Disconnect();
}

// Takes a member into the battle that the captain started. The captain is turned away here, and
// without a hangar there is nothing to enter from.
void SquadFacade::FollowCaptain(const WireValue& battle) const
{
    const Ref<HangarController> hangar = HangarController::Instance();
    if (IsCaptain() || !hangar)
        return;

    // Records the random choice as the last map, while the battle entered below still uses the map
    // number that was sent.
    if (battle.Elements()[1].As<bool>())
        profile->lastMapId = static_cast<int>(GameManager::MapId::random_map);
    const auto map = static_cast<GameManager::MapId>(battle.Elements()[0].As<int>());
    hangar->EnterBattle(MapFramesCreator::GetMapForBattle(map));
}

// Copies the profile, current vehicle and social account into the local member. Several messages
// lead here, and outside a squad they change nothing.
void SquadFacade::RefreshMyPlayer() const
{
    if (!InSquad())
        return;

    PhotonPlayerModel& me = *MyPlayer();
    const std::shared_ptr<UserVehicle> soldier = Shop::CurrentVehicle;
    me.SetNickName(profile->PlayerName());
    me.SetFuel(ToByte(profile->Fuel()));
    // Without a current vehicle the soldier and the battle count keep their earlier values, while
    // the other fields are still refreshed.
    if (soldier)
        me.SetSoldierID(ToByte(soldier->Info()->id));
    me.SetExperience(profile->Experience());
    if (soldier)
        me.SetBattlesCount(soldier->Upgrades()->battlesCount);

    const Ref<ISocialService> social = SocialSettings::GetSocialService();
    me.SetSocial(std::string(EnumName(social->Platform())));
    me.SetUID(social->Uid());
}

void SquadFacade::OnHangarReady() const
{
    RefreshMyPlayer();
    squads->OnBattleEnded();
}

void SquadFacade::OnProfileLoaded() const
{
    // Stores the loaded ID and compares it with the one it replaces. Going from 12 to 57 leaves
    // the squad, while loading 57 again changes nothing.
    if (std::exchange(MyPlayer()->ID, profile->profileId) != profile->profileId)
        LeaveSquad();
}

// Opening the maps starts listening for rooms, and going from there to the consumables prepares a
// battle. Any other move, including one to the consumables from elsewhere, counts as the end of a
// battle.
void SquadFacade::OnPageChanged(const PageChangedMessage& message) const
{
    if (message.activePageName == HangarPages::MAP_SELECTION)
        squads->SetState(State::RoomsListenState);
    else if (message.previousPageName == HangarPages::MAP_SELECTION &&
             message.activePageName == HangarPages::CONSUMABLES)
        squads->SetState(State::BattlePreparingState);
    else
        squads->OnBattleEnded();

    // Runs after the state is set, so the reconnection happens in the new state.
    if (InSquad())
        squads->Reconnect();
}

void SquadFacade::HandleProfileInfoChanges(const Value& platoonsInfo, const Value& invitesInfo)
{
    if (!instance)
        return;
    // The squad data is handled before the invitations, and null invitations are skipped.
    if (GameData::SquadSettings().isEnabled) {
        instance->squads->HandleSquadInfoUpdate(platoonsInfo);
        if (!invitesInfo.IsNull())
            instance->ReceiveInvites(invitesInfo);
    } else if (IsCaptain()) {
        // With squads switched off, only a captain leaves here, which publishes the dissolution;
        // other members are left as they are.
        LeaveSquad();
    }
}

void SquadFacade::ReceiveInvites(const Value& invitesInfo)
{
    for (const Value& invite : invitesInfo.Items()) {
        // Skips accepted invitations and those not newer than the start: with a start of 1000, a
        // creation time of 1000 is skipped and 1001 passes. A missing time counts as 0 and so as
        // old.
        if (invite["isInviteAccepted"].BoolOr(false) || startTime >= invite["createTime"].DoubleOr(0))
            continue;
        const auto captain = std::make_shared<PhotonPlayerModel>(invite["playerId"].ToRequiredInt(),
                                                                 invite["playerNickname"].ToString());
        // An entry that stays listed and unaccepted is handed over again on each update.
        invites.OnRecieveInvite({captain, invite["platoonId"].ToRequiredInt()});
    }
}
