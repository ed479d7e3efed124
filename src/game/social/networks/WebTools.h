#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/social/SocialPlatform.h"

#include <string>

/// What the game asks of the page around it when it runs inside a social network's site. A native build has no page,
/// so each of these is inert.
namespace WebTools {

inline SocialPlatform GetPlatform()
{
    return SocialPlatform::Undefined;
}
inline std::string GetUrlVars()
{
    return "";
}

inline Routine Jsonp(std::string /*url*/, Value /*data*/, Delegate<const std::string&> /*completed*/,
                     std::string /*callbackName*/)
{
    co_await NextFrame();
}

inline void OpenURL(const std::string& /*url*/) {}
inline void ReloadPage() {}
inline void LogToConsole(const std::string& /*text*/) {}
inline void HideGame() {}
inline void ShowGame() {}

} // namespace WebTools
