/*
 * Translates between the game's achievements and the identifiers that a play service uses. The
 * table comes from a template, and the current interface and service select one row of it. `Init`
 * turns that row into two maps, by store identifier and by enum name, so it has to run before the
 * two lookups that use them. The leaderboard and the lookup by achievement read the row directly
 * and work without `Init`.
 */
#include "game/rewards/achievements/AchievementsIds.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "game/core/logging/Log.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"

#include <map>
#include <optional>

REGISTER_COMPONENT(AchievementsIdsTable);

namespace AchievementsIds {
namespace {

constexpr const char* TABLE_TEMPLATE = "Common/AchievementIds";

bool isInited = false;
std::optional<PlayServiceType> givenService;
std::map<std::string, Id> storeIdToEnum;
std::map<std::string, Id> enumStringToEnum;

const AchievementsIdsTable::ServiceIds* CurrentRow()
{
    // Either level may be missing. Null then means that there is no row, and the callers have to
    // test for it.
    const auto* product = AchievementsIdsTable::Data().Find(EnumName(GameData::CurInterface()));
    return product ? product->Find(EnumName(CurrentPlayService())) : nullptr;
}

} // namespace

PlayServiceType CurrentPlayService()
{
    // A service set through `UseService` takes precedence over the platform's own.
    if (givenService)
        return *givenService;
    return SocialSettings::IsWebPlatform() ? PlayServiceType::SocialNetworks : PlayServiceType::Disabled;
}

void UseService(PlayServiceType service)
{
    givenService = service;
    // The maps still hold the former service's identifiers and keep answering from them until the
    // next `Init` rebuilds them.
    isInited = false;
}

void Init()
{
    if (isInited)
        return;
    const AchievementsIdsTable::ServiceIds* row = CurrentRow();
    // `isInited` stays false here, so a later call looks for the row again.
    if (!row)
        return Log::Error("!!! YOU MUST DEFINE ACHIEVEMENTS IDs !!!");
    storeIdToEnum.clear();
    enumStringToEnum.clear();
    for (const auto& [name, storeId] : row->achievements) {
        // A name that the enum lacks is skipped without a log entry. If two achievements share a
        // store identifier, the later one wins in `storeIdToEnum`.
        if (const std::optional<Id> achievement = ParseEnum<Id>(name)) {
            storeIdToEnum[storeId] = *achievement;
            enumStringToEnum[name] = *achievement;
        }
    }
    isInited = true;
}

// On failure `achievement` keeps the value it had, so the caller must check the result before
// using it.
bool GetAchievementIdFromStoreId(const std::string& storeId, Id& achievement)
{
    const auto found = storeIdToEnum.find(storeId);
    if (found == storeIdToEnum.end()) {
        Log::Error(fmt::format("!!! storeIdToEnum not contains key {} !!!", storeId));
        return false;
    }
    achievement = found->second;
    return true;
}

bool GetAchieveIdFromEnumString(const std::string& name, Id& achievement)
{
    const auto found = enumStringToEnum.find(name);
    if (found == enumStringToEnum.end()) {
        Log::Error(fmt::format("!!! enumStringToEnum not contains key {} !!!", name));
        return false;
    }
    achievement = found->second;
    return true;
}

std::string GetLeaderboardId()
{
    const AchievementsIdsTable::ServiceIds* row = CurrentRow();
    if (!row || row->leaderboard.empty()) {
        Log::Error("!!! YOU MUST DEFINE LEADERBOARD ID !!!");
        return "";
    }
    return row->leaderboard;
}

std::string GetAchievementIdFromDataDic(Id achievement)
{
    const AchievementsIdsTable::ServiceIds* row = CurrentRow();
    const std::string* id = row ? row->achievements.Find(EnumName(achievement)) : nullptr;
    if (!id)
        throw std::out_of_range(fmt::format("No identifier of {} for this product and service", EnumName(achievement)));
    return *id;
}

} // namespace AchievementsIds

void AchievementsIdsTable::ServiceIds::Describe(Fields& field)
{
    field("leaderboard", leaderboard);
    field("achievements", achievements);
}

void AchievementsIdsTable::Describe(Fields& field)
{
    field("products", products);
}

const AchievementsIdsTable::Table& AchievementsIdsTable::Data()
{
    // The static is filled once per run. If the template or its component is missing, the empty
    // table stays for the rest of the run, and every search for a row then finds nothing.
    static const Table table = [] {
        const Ref<SceneObject> holder = Resources::LoadTemplate(AchievementsIds::TABLE_TEMPLATE);
        const Ref<AchievementsIdsTable> component = holder ? holder->Get<AchievementsIdsTable>() : nullptr;
        return component ? component->products : Table();
    }();
    return table;
}
