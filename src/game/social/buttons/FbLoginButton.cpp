/*
 * Switches between two child objects according to one flag, which comes from the content or from
 * `SetActivateMode`, and applies it again at every start and enabling.
 */
#include "game/social/buttons/FbLoginButton.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(FbLoginButton);

void FbLoginButton::Describe(Fields& field)
{
    field("activateGO", activateGO);
    field("loginGO", loginGO);
    field("lFbRewardMoney", lFbRewardMoney);
    field("moneyIcon", moneyIcon);
    field("isActivateMode", isActivateMode);
}

void FbLoginButton::OnWake()
{
    // A missing label or icon is only logged; the mode switch uses neither.
    if (!lFbRewardMoney)
        Logger::Error("lFbRewardMoney is null!");
    if (!moneyIcon)
        Logger::Error("moneyIcon is null");
}

void FbLoginButton::SetActivateMode(bool value)
{
    isActivateMode = value;
    ApplyMode();
}

void FbLoginButton::ApplyMode()
{
    // Either object may be absent; when both exist, exactly one is switched on.
    if (activateGO)
        activateGO->SetActive(isActivateMode);
    if (loginGO)
        loginGO->SetActive(!isActivateMode);
}
