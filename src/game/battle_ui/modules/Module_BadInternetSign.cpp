/*
 * Shows and animates a connection warning while the ping alarm is on. The alarm carries a flag, so
 * the same event starts and ends it. Either kind of battle end hides the sign.
 */
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/Dispatcher.h"
#include "game/ui/tweens/TweenBase.h"

/// The sign that blinks while the connection is slow.
class Module_BadInternetSign : public InterfaceModuleBase {
public:
    void Describe(Fields& field) override
    {
        InterfaceModuleBase::Describe(field);
        field("tweenScript", tweenScript);
    }

private:
    void OnWake() override
    {
        InterfaceModuleBase::OnWake();
        // Content may leave the tween out; one on the module's own object then serves.
        if (!tweenScript)
            tweenScript = Object().Get<TweenBase>();
        Dispatcher::Subscribe(EventId::HighPingAlarm, BIND(OnAlarm));
        Dispatcher::Subscribe(EventId::BattleEnd, BIND(Hide));
        Dispatcher::Subscribe(EventId::SquadBattleEnd, BIND(Hide));
    }

    void OnAlarm(const EventInfo_B& isOn)
    {
        // A late alarm must not bring the sign back after the battle's end has hidden it.
        if (BattleController::IsBattleFinished())
            return Hide();
        if (tweenScript)
            tweenScript->SetActiveAnimation(isOn.bool1);
        SetActive(isOn.bool1);
    }

    Ref<TweenBase> tweenScript;
};

REGISTER_COMPONENT(Module_BadInternetSign);
