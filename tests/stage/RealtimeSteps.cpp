#include "app/script/Vocabulary.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/RealtimeAppId.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "support/Beacon.h"
#include "support/RealtimeJournal.h"

using namespace app;
using namespace engine;

REGISTER_COMPONENT(Beacon);

namespace {

/// Logs all that the client hears, and joins the room "arena" as soon as it can.
class Visitor final : public RealtimeJournal {
public:
    Visitor()
    {
        Realtime::AddListener(*this);
        Realtime::EventReceived() += BIND(OnEvent);
        Beacon::reported += BIND(Note);
    }

    void Note(const std::string& line) override
    {
        Logger::Info("heard: " + line);
        if (line == "connected")
            Realtime::JoinOrCreateRoom("arena");
    }
};

void Join()
{
    static const Visitor visitor;
    Realtime::Settings().appId = "stage";
    Realtime::Connect();
}

ScriptStep ReadCreate(ScriptLine& line)
{
    const auto create = line.Accept("for-room") ? NetworkedObject::CreateForRoom : NetworkedObject::Create;
    return Do([create] { create("Realtime/Beacon", {}, NO_ROTATION, {}); });
}

/// Sends the numbers from 1 up, one a frame, in turn as an event, a room property and a remote call.
ScriptStep Count(int viewId, int last)
{
    return [=, number = 0]() mutable {
        if (++number % 3 == 0)
            Realtime::RaiseEvent(1, number, SendTo::All);
        else if (number % 3 == 1)
            Realtime::Room().Set({{"n", number}});
        else
            NetworkedObject::Find(viewId)->Call(SendTo::All, "Flash", number);
        return number == last;
    };
}

/// room join | create [for-room] | flash VIEW | charge VIEW | count VIEW LAST | disconnect
const StepDefinition ROOM("room", [](ScriptLine& line) {
    if (line.Accept("join"))
        return Do(Join);
    if (line.Accept("disconnect"))
        return Do(Realtime::Disconnect);
    if (line.Accept("create"))
        return ReadCreate(line);

    const std::string action = line.Word("an action");
    const int viewId = static_cast<int>(line.Number("a view id"));
    if (action == "count")
        return Count(viewId, static_cast<int>(line.Number("the last number")));
    if (action == "flash")
        return Do([=] { NetworkedObject::Find(viewId)->Call(SendTo::AllBuffered, "Flash", 0); });
    if (action == "charge")
        return Do([=] { NetworkedObject::Find(viewId)->Object().GetInChildren<Beacon>()->charge = 1; });
    throw ScriptError("unknown action " + action);
});

/// `offline`: the client plays without the relay, so it opens no room there.
const ConditionDefinition OFFLINE("offline",
                                  [](ScriptLine&) -> ScriptCondition { return [] { return Realtime::IsOffline(); }; });

/// `lobby`: the client connects as the player and joins the lobby, as a squad does from the hangar, and the step ends
/// there; the room list that the lobby sends goes to whoever listens then.
const StepDefinition LOBBY("lobby", [](ScriptLine&) -> ScriptStep {
    return [asked = false]() mutable {
        if (!std::exchange(asked, true)) {
            RealtimeSettings& settings = Realtime::Settings();
            const Ref<ProfileInfo> profile = ProfileInfo::Instance();
            settings.nickname = profile->PlayerName();
            settings.appId = RealtimeAppId(GameData::CurInterface());
            settings.userId = std::to_string(profile->profileId);
            if (!Realtime::Connect())
                throw ScriptError("the client cannot connect");
        }
        if (Realtime::State() == RealtimeState::Disconnected)
            throw ScriptError("the connection failed");
        if (Realtime::State() == RealtimeState::ConnectedToMasterServer)
            Realtime::JoinLobby();
        return Realtime::InLobby();
    };
});

/// `charged VIEW`: a state of that beacon has arrived.
const ConditionDefinition CHARGED("charged", [](ScriptLine& line) -> ScriptCondition {
    return [viewId = static_cast<int>(line.Number("a view id"))] {
        return !NetworkedObject::Find(viewId)->Object().GetInChildren<Beacon>()->readCharges.empty();
    };
});

} // namespace
