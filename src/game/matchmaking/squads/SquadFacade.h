/*
 * Gives static access to one squad component that holds both controllers. Queries return null,
 * false or an empty list while there is no instance, so callers need not test for it first, but
 * they must test returned pointers. The static events belong to the class and not to the instance,
 * so listeners can subscribe before Initialize.
 */
#pragma once

#include "game/Engine.h"
#include "game/matchmaking/squads/server/HttpInviteController.h"
#include "game/matchmaking/squads/server/HttpPhotonSquadController.h"

#include <map>

class IMessageBrokerGlobal;
class ProfileInfo;
struct PageChangedMessage;

/// All that the rest of the game knows of squads; see docs/squads.md. Before `Initialize` there is no squad and the
/// operations do nothing.
class SquadFacade : public Component {
public:
    static constexpr float INVITE_PAUSE_TIME = 10;
    // Seconds added to Time::Now() by CreateSquad, and checked by ReadyToCreate.
    static constexpr float PAUSE_SQUAD_CREATE_TIME = 5;

    // The latest invitation sent to one player, kept under his ID in InvitedPlayers.
    struct InvitedPlayer {
        std::shared_ptr<SquadPlayerModel> player;
        float inviteTime = 0; ///< The game time until which he is not offered again.
    };

    /// Only the first call of a run counts.
    static void Initialize(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    static bool IsInitilized() { return instance != nullptr; }
    // The facade keeps ownership of the controller, so callers must not delete it.
    static HttpPhotonSquadController* SquadController() { return instance ? instance->squads.get() : nullptr; }
    static HttpInviteController* InviteController() { return instance ? &instance->invites : nullptr; }

    static bool InSquad() { return instance && instance->squads->InSquad(); }
    static bool IsCaptain() { return instance && instance->squads->IsCaptain(); }
    // Set even without a squad, and null only before Initialize.
    static SquadMember MyPlayer() { return instance ? instance->squads->MyPlayer() : nullptr; }
    static SquadMember Captain();
    static std::vector<SquadMember> Players();
    static SquadMember GetPlayerByID(int playerID);
    // Without a squad GetPlayerByID gives null, so this is false.
    static bool ContainsPlayer(int playerID) { return GetPlayerByID(playerID) != nullptr; }
    static bool IsAllPlayersReady();

    static int GetMaxGroupLevelInSquad();
    static int GetMaxBattlesCountInSquad();
    static double GetMinFuelInSquad();

    static bool ReadyToCreate();
    static void CreateSquad();
    static void JoinSquad(std::shared_ptr<SquadModel<PhotonPlayerModel>> squad);
    static void JoinByInvite(const SquadInvite& invite);
    static void LeaveSquad();
    static void LeaveSquadWithReason(LeaveReasons reason);
    static void SendInviteTo(const std::shared_ptr<SquadPlayerModel>& player);
    static void KickPlayer(const PhotonPlayerModel& member);
    static void PlayerNotEnoughFuel(int playerID);
    static void SetSquadView(SquadView<PhotonPlayerModel>* view);

    /// For a captain, and for a player without a squad.
    static void StartBattle(int mapId, bool isRandomMap);

    /// `invitesInfo` may be null.
    static void HandleProfileInfoChanges(const Value& platoonsInfo, const Value& invitesInfo);

    // SendInviteTo adds or replaces entries and nothing in this class removes them, so a reader
    // has to compare inviteTime with the present game time.
    static inline std::map<int, InvitedPlayer> InvitedPlayers;
    // These events repeat those of the controllers, so listeners need no access to the controllers
    // themselves.
    static inline Event<PhotonSquadController::State> OnStateChanged;
    static inline Event<LeaveReasons> OnLeaveWithReason;
    static inline Event<int> OnPlayerNotEnoughFuel;
    static inline Event<const SquadInvite&> OnInvitedToSquad;
    static inline Event<const SquadInvite&> OnInviteAccepted;
    static inline Event<const std::shared_ptr<SquadPlayerModel>&> OnInviteSended;

private:
    void PassEventsOn();
    void ListenToMessages();
    void AnnounceLeaving() const;
    void RefreshMyPlayer() const;
    void OnHangarReady() const;
    void OnProfileLoaded() const;
    void OnPageChanged(const PageChangedMessage& message) const;
    void FollowCaptain(const WireValue& battle) const;
    void ReceiveInvites(const Value& invitesInfo);

    // Null until Initialize, and the test for it guards the static operations.
    static inline Ref<SquadFacade> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    HttpInviteController invites;
    // Constructed with invites, so it is declared after it and destroyed before it.
    std::unique_ptr<HttpPhotonSquadController> squads;
    double startTime = 0; ///< Unix time. Invitations from before it are stale.
    // Game time before which ReadyToCreate refuses; the initial 0 imposes no pause on the first
    // squad.
    float nextCreationTime = 0;
};
