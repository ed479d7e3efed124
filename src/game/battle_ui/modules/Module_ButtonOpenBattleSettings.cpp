/*
 * Shows the button when the main tank appears, hides it as the statistics table opens and shows it
 * again as that closes.
 */
#include "engine/content/Fields.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/Dispatcher.h"

/// The button that opens the battle's settings.
class Module_ButtonOpenBattleSettings : public InterfaceModuleBase {
private:
    void OnWake() override
    {
        InterfaceModuleBase::OnWake();
        Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(Show));
        GiveWayToStatTable();
    }
};

REGISTER_COMPONENT(Module_ButtonOpenBattleSettings);
