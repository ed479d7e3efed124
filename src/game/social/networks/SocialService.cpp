/*
 * Opens the "Socials" page for calls that need a network.
 */
#include "game/social/networks/SocialService.h"

#include "game/ui/pages/GUIPager.h"

void SocialService::OpenSettingsSocialTab()
{
    GUIPager::SetActivePage("Socials", true, true);
}
