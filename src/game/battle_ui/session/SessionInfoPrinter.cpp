/*
 * Fills two labels and keeps them current. The player's id is printed at the start and again
 * whenever loaded data is applied; the battle's id follows the value it subscribes to. Each text
 * is a prefix from the scene followed by the number.
 */
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"

/// Prints the ids of the player and the battle, so that a screenshot tells support where to look.
class SessionInfoPrinter : public Component {
public:
    // Has to run before OnStart, which uses the broker without a check.
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    void Describe(Fields& field) override
    {
        field.Required("playerId", playerId);
        field.Required("battleId", battleId);
        field("playerIdPrefix", playerIdPrefix);
        field("battleIdPrefix", battleIdPrefix);
    }

private:
    void OnStart() override
    {
        UpdatePlayerId();
        Http::Manager::BattleServer()->BattleId().Subscribe(BIND(UpdateBattleId));
        broker->Receive<ApplyLoadedDataMessage>().Subscribe(BIND(UpdatePlayerId));
    }

    void UpdatePlayerId() { playerId->SetText(Format("{0}{1}", playerIdPrefix, ProfileInfo::Instance()->profileId)); }

    void UpdateBattleId(int id)
    {
        // An id of 0 or less means there is no battle to name, and in the hangar the label stays
        // empty whatever the id.
        battleId->SetText(id > 0 && !HangarController::Instance() ? Format("{0}{1}", battleIdPrefix, id) : "");
    }

    Ref<IMessageBrokerGlobal> broker;
    Ref<Label> playerId;
    Ref<Label> battleId;
    std::string playerIdPrefix;
    std::string battleIdPrefix;
};

REGISTER_COMPONENT(SessionInfoPrinter);
