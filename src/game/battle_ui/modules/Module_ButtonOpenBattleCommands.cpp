/*
 * Blocks the quick chat button for a set interval after the player sends a command and fills a bar
 * meanwhile. OnCommand only switches the activation off; OnUpdate sees that, counts the time and
 * switches it back on. The counter therefore runs only while the button is inactive.
 */
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/indicators/ProgressBar.h"

/// The button that opens the quick chat. It cools down after each of the player's commands.
class Module_ButtonOpenBattleCommands : public InterfaceModuleBase {
public:
    void Describe(Fields& field) override
    {
        InterfaceModuleBase::Describe(field);
        field.Required("activationScript", activationScript);
        field("delayProgressBar", delayProgressBar);
    }

private:
    void OnWake() override
    {
        // Returning before any subscription keeps the button off during the tutorial, since no
        // event of this module can show it again.
        if (!ProfileInfo::Instance()->IsBattleTutorialCompleted()) {
            Object().SetActive(false);
            return Hide();
        }
        InterfaceModuleBase::OnWake();
        GiveWayToStatTable();
        Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(OnCommand));
        ShowElapsed(0);
    }

    void OnCommand(const EventInfo_U& command)
    {
        // Slot 0 holds the sender's id; other players' commands don't start the cooldown.
        if (command[0].As<int>() == BattleController::MyPlayerId())
            activationScript->SetActivated(false);
    }

    void OnUpdate() override
    {
        if (activationScript->Activated())
            return;
        counter += Time::Delta();
        // With an interval of 5 seconds, 2 seconds of waiting give a share of 0.4.
        if (counter < GameData::battleChatMessageSendInterval)
            return ShowElapsed(counter / GameData::battleChatMessageSendInterval);

        activationScript->SetActivated(true);
        // Left as it is, the counter would end the next cooldown at once.
        counter = 0;
        ShowElapsed(0);
    }

    void ShowElapsed(float share) const
    {
        if (delayProgressBar)
            delayProgressBar->SetPercentage(share);
    }

    Ref<ActivatedUpDownButton> activationScript;
    Ref<ProgressBar> delayProgressBar;
    float counter = 0;
};

REGISTER_COMPONENT(Module_ButtonOpenBattleCommands);
