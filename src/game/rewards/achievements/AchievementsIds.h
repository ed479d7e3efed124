#pragma once

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/startup/Interface.h"

#include <string>

namespace AchievementsIds {

/// What a player can earn. The profile names each by its enum name.
NAMED_ENUM(Id, ReachedLevel2 = 2, ReachedLevel3, ReachedLevel4, ReachedLevel5, ReachedLevel6, ReachedLevel7,
           ReachedLevel8, ReachedLevel9, ReachedLevel10, ReachedLevel11, ReachedLevel12, ReachedLevel13, ReachedLevel14,
           ReachedLevel15, ReachedLevel16, ReachedLevel17, ReachedLevel18, ReachedLevel19, ReachedLevel20,
           ReachedLevel21, ReachedLevel22, ReachedLevel23, ReachedLevel24, ReachedLevel25, ReachedLevel26,
           ReachedLevel27, ReachedLevel28, ReachedLevel29, ReachedLevel30, ReachedLevel31, ReachedLevel32,
           ReachedLevel33, ReachedLevel34, ReachedLevel35, ReachedLevel36, Shredder, Killer, Terminator, Ordinary,
           Sergeant, Colonel, Gambler, Admirer, Fans, Survivor);

NAMED_ENUM(PlayServiceType, Disabled, GooglePlay, IOSGameCenter, MACGameCenter, SocialNetworks);

constexpr int LAST_LEVEL_ACHIEVEMENT = static_cast<int>(Id::ReachedLevel36);

/// The web player's social networks, and nothing on any other platform.
PlayServiceType CurrentPlayService();

/// Fills the lookups for the product and the service of this run; once it has, it does nothing.
void Init();
bool GetAchievementIdFromStoreId(const std::string& storeId, Id& achievement);
bool GetAchieveIdFromEnumString(const std::string& name, Id& achievement);
/// "" when the product or the service has none.
std::string GetLeaderboardId();
/// Throws when the table lacks the product, the service or the achievement.
std::string GetAchievementIdFromDataDic(Id achievement);

/// For tests, which give the table a service that this platform lacks.
void UseService(PlayServiceType service);

} // namespace AchievementsIds

/// The services' identifiers of the achievements and of the leaderboard, per product and service, as
/// "Common/AchievementIds" gives them.
class AchievementsIdsTable : public Component {
public:
    struct ServiceIds {
        void Describe(Fields& field);

        std::string leaderboard;
        OrderedMap<std::string, std::string> achievements; ///< By enum name.
    };
    /// Product interface, then service, by their names.
    using Table = OrderedMap<std::string, OrderedMap<std::string, ServiceIds>>;

    void Describe(Fields& field) override;

    /// The template's, loaded on first use.
    static const Table& Data();

private:
    Table products;
};
