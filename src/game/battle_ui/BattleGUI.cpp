#include "game/battle_ui/BattleGUI.h"

#include "engine/device/Device.h"
#include "game/social/SocialSettings.h"

bool BattleGUI::IsTargetPlatformForShowingJoysticks()
{
    return Device::SupportsTouch() && !SocialSettings::IsWebPlatform();
}
