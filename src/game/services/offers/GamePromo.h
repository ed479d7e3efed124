#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/social/SocialPlatform.h"
#include "game/startup/Game.h"

#include <string>

/// One of the studio's games, as the more-games page shows it.
struct GamePromo {
    static GamePromo fromDictionary(const engine::Value& row);

    Game id = Game::Undefined;
    std::string name;
    std::string wsaPdpId;
    std::string wsaPhoneAppId;
    std::string wsaAppId;
    std::string iosId;
    std::string iosScheme; ///< On Android the package, which launches the game.
    std::string macId;
    OrderedMap<SocialPlatform, std::string> webUrls;
};
