/*
 * Writes both teams' scores into their labels at the start and at each score message. The scores
 * come from ScoreCounter and not from the message, so one method serves both cases. The main
 * tank's appearance shows or hides the module by whether the battle has teams.
 */
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

/// The scores of the two teams.
class Module_TeamCount : public InterfaceModuleBase {
public:
    void Describe(Fields& field) override
    {
        InterfaceModuleBase::Describe(field);
        field("ourTeamCountLabels", ourTeamCountLabels);
        field("enemyTeamCountLabels", enemyTeamCountLabels);
        field("hideIfStatTableAppears", hideIfStatTableAppears);
    }

private:
    void OnStart() override
    {
        InterfaceModuleBase::OnStart();
        // Until the tutorial is completed nothing is subscribed and no score is written.
        if (!ProfileInfo::Instance()->IsBattleTutorialCompleted())
            return;
        Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
        messageBrokerGlobal->Receive<TeamScoreChangedMessage>().Subscribe(BIND(ShowScores));
        // Closing the table shows the module, so outside team mode it must not follow the table.
        if (hideIfStatTableAppears && GameData::IsTeamMode())
            GiveWayToStatTable();
        // The first message comes only with a change of score, so the labels are filled now.
        ShowScores();
    }

    void OnMainTankAppeared() { SetActive(BattleController::Instance()->IsTeamMode()); }

    void ShowScores()
    {
        for (const Ref<Label>& label : ourTeamCountLabels)
            label->SetText(ScoreCounter::ScoreText(ScoreCounter::FriendTeamScore()));
        for (const Ref<Label>& label : enemyTeamCountLabels)
            label->SetText(ScoreCounter::ScoreText(ScoreCounter::EnemyTeamScore()));
    }

    std::vector<Ref<Label>> ourTeamCountLabels;
    std::vector<Ref<Label>> enemyTeamCountLabels;
    bool hideIfStatTableAppears = false;
};

REGISTER_COMPONENT(Module_TeamCount);
