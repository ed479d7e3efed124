#pragma once

#include "game/units/weapons/ShellType.h"

#include <string>

/// A kind of shell that a unit fires.
struct GunShellInfo {
    static GunShellInfo GetShellInfoForType(ShellType type);
    static GunShellInfo UsualShell() { return GetShellInfoForType(ShellType::Usual); }

    std::string ToString() const;

    ShellType type = ShellType::Usual;
    std::string shellTemplateName;
    float shellRadius = 0;
    std::string itemName; ///< Empty if it has none.
    bool continuousFire = false;
    float speed = 0;
    bool isPrimary = false;
};
