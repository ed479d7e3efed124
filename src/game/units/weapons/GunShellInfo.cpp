/*
 * Gives the fixed values of a shell by its type, and writes such a record out as one line of text.
 * The types named in the switch share a radius of 0.4 and a speed of 100; any other type gets the
 * primary shell, smaller, faster and with continuous fire.
 */
#include "game/units/weapons/GunShellInfo.h"

#include "engine/base/Format.h"

GunShellInfo GunShellInfo::GetShellInfoForType(ShellType type)
{
    const auto secondary = [](ShellType kind, const char* templateName, const char* itemName) -> GunShellInfo {
        return {
            .type = kind, .shellTemplateName = templateName, .shellRadius = 0.4f, .itemName = itemName, .speed = 100};
    };
    switch (type) {
    case ShellType::IRCM:
        return secondary(ShellType::IRCM, "Shell_IRCM", "");
    case ShellType::Missile_SACLOS:
        return secondary(ShellType::Missile_Med, "Shell_SACLOSMissile", "missile");
    case ShellType::Missile_Med:
        return secondary(ShellType::Missile_Med, "Shell_Missile", "missile");
    default:
        // `type` and `itemName` keep the defaults of the struct, whichever type was asked for.
        return {.shellTemplateName = "Shell_1",
                .shellRadius = 0.2f,
                .continuousFire = true,
                .speed = 350,
                .isPrimary = true};
    }
}

std::string GunShellInfo::ToString() const
{
    return engine::Format("GunShellInfo: T = {0}, IN = {1}, ShPN = {2}, CF = {3}, ShR = {4},  S = {5}, iP = {6}", type,
                          itemName, shellTemplateName, continuousFire, shellRadius, speed, isPrimary);
}
