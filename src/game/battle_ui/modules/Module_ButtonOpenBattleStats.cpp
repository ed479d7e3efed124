/*
 * Opens the statistics table on request and announces the button's own visibility by event after
 * each SetActive.
 */
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/Dispatcher.h"

/// The button that opens the statistics table.
class Module_ButtonOpenBattleStats : public InterfaceModuleBase {
public:
    void Describe(Fields& field) override
    {
        InterfaceModuleBase::Describe(field);
        field.Method(BIND(OnBtnOpenStatisticksInBattle));
    }

private:
    void OnBtnOpenStatisticksInBattle()
    {
        if (const Ref<BattleController> battle = BattleController::Instance())
            battle->ShowStatTable();
    }

    void AfterStateChange() override
    {
        // The state is read back from the wrapper, so a module without one reports false even
        // after Show.
        Dispatcher::Send(EventId::BtnBackInBattleChangeVisibility, EventInfo_B(IsActive()));
    }
};

REGISTER_COMPONENT(Module_ButtonOpenBattleStats);
