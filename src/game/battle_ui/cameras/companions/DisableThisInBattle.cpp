/*
 * Waits for the main tank to appear and then switches the interface camera's object off, but only
 * if the profile has the battle tutorial completed.
 */
#include "game/battle_ui/cameras/companions/DisableThisInBattle.h"

#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"

REGISTER_COMPONENT(DisableThisInBattle);

void DisableThisInBattle::Describe(Fields& field)
{
    field.Required("cameraUI3D", cameraUI3D);
}

void DisableThisInBattle::OnWake()
{
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(DisalbeCamera));
}

void DisableThisInBattle::DisalbeCamera()
{
    if (ProfileInfo::Instance()->IsBattleTutorialCompleted())
        cameraUI3D->SetActive(false);
}
