#pragma once

#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "support/ConnectedGame.h"
#include "support/PlainUnit.h"
#include "support/TestRelay.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

/// Takes damage, dies and respawns in the simplest way.
class DummyUnit : public PlainUnit {
public:
    void Respawn(Vector3 position, Quaternion, bool, bool, int) override { Object().SetPosition(position); }
    void Death(int) override { ++deaths; }

    int deaths = 0;
    int announcedKills = 0;

private:
    void UpdateUnit() override;
    void OnVehicleTakesDamage(const EventInfo_U& damage) override;
    void AnnounceKill(int, ShellType) override { ++announcedKills; }
};

/// Counts the local deliveries of a battle event.
struct EventCount : Tracked {
    explicit EventCount(EventId id) { Dispatcher::Subscribe(id, BIND(Note)); }
    void Note() { ++count; }

    int count = 0;
};

/// The victims and damages of the hits that reach a peer.
struct HitsHeard : Tracked {
    explicit HitsHeard(Peer& peer) { peer->eventReceived += BIND(OnEvent); }
    void OnEvent(const RealtimeEvent& event)
    {
        const auto envelope = event.value.Or(std::shared_ptr<Dispatcher::PhotonEventAdapter>());
        if (envelope && envelope->eventId == static_cast<int>(EventId::ShellHit)) {
            const auto& hit = dynamic_cast<const EventInfo_IIIIV&>(*envelope->eventInfo);
            hits.emplace_back(hit.int1, hit.int2);
        }
    }

    std::vector<std::pair<int, int>> hits;
};

/// A battle without a map or an interface. This client is the master of its room, and `other` the second player.
/// What a test makes goes with it, so that several can run in one process.
class UnitsInRoom : public testing::Test {
protected:
    static constexpr const char* DUMMY = "Units/Dummy";

    UnitsInRoom();
    ~UnitsInRoom() override;

    static std::shared_ptr<TankData> Record(int teamId = 0);
    static void UseTeamMode();
    static Ref<DummyUnit> CreateOwn();
    static Ref<DummyUnit> CreateBot(int botId, int teamId = 0);
    Ref<DummyUnit> CreateCopy(const std::shared_ptr<TankData>& record = Record());
    /// Bots 900, 901 and on, whose role has been with the other player and come back to this client: what he sends
    /// about them now, he sends as an old master.
    std::vector<Ref<DummyUnit>> CreateBotsWhoseRoleCameBack(int count);

    /// Has the other player raise a battle event, and waits for it.
    template <class Info>
    void SendFromOther(EventId id, const Info& info)
    {
        const auto envelope =
            std::make_shared<Dispatcher::PhotonEventAdapter>(static_cast<int>(id), std::make_shared<Info>(info));
        other->RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, envelope, {SendTo::Others});
        RunFrames(2);
    }

    ConnectedGame game;
    TestRelay relay;
    Peer other{relay};
};
