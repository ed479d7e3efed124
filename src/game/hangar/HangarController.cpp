#include "game/hangar/HangarController.h"

#include "engine/content/Fields.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(HangarController);

void HangarController::Construct(Ref<CorvaneSplashScreen> splashScreen)
{
    splash = splashScreen;
}

void HangarController::OnWake()
{
    instance = this;
}

void HangarController::OnStart()
{
    StartAsync();
}

Task<> HangarController::StartAsync()
{
    co_await Until(GUIPager::HasInstance);
    GUIPager::SetActivePage(GUIPager::MAIN_MENU);
    splash->SetActive(false);
    splash->SetActiveWaitingIndicator(false);
}

void HangarController::OnDestroy()
{
    if (!GameData::timeGettingError)
        firstEnter = false;
}

void HangarController::QuitGame(MessageBox::Answer answer)
{
    if (answer == MessageBox::Answer::Yes)
        GameData::QuitGame();
    else
        GUIPager::Back();
}
