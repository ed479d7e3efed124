#include "game/services/analytics/GPGSWrapper.h"

#include "engine/base/Logger.h"
#include "game/rewards/achievements/Achievments.h"
#include "game/startup/GameData.h"
#include "game/startup/settings/ServiceSettings.h"
#include "vendors/game_services/GameServices.h"

namespace GPGSWrapper {
namespace {

using ServiceSettingsKeys::Field;

int previousSilverAmountTotal = 0;
int previousGoldAmountTotal = 0;

void ReportChange(int& previous, int total, Field gettingKey, Field spendingKey)
{
    const std::int64_t difference = std::int64_t{total} - previous;
    if (std::exchange(previous, total) == 0 || difference == 0)
        return;
    if (const auto* keys = ServiceSettings::Services()->Item(ServiceSettingsKeys::Service::GooglePlayGames))
        vendors::GameServices::Get().IncrementEvent(keys->Item(difference > 0 ? gettingKey : spendingKey),
                                                    std::abs(difference));
}

void ReportBalance(int silverTotal, int goldTotal)
{
    ReportChange(previousSilverAmountTotal, silverTotal, Field::GettingSilverEventKey, Field::SpendingSilverEventKey);
    ReportChange(previousGoldAmountTotal, goldTotal, Field::GettingGoldEventKey, Field::SpendingGoldEventKey);
}

} // namespace

void LogBalanceChange(int silverTotal, int goldTotal)
{
    if (GameData::IsGame(Game::AmazonBuild))
        return;
    if (vendors::GameServices::Get().SignedInUser())
        return ReportBalance(silverTotal, goldTotal);

    const Ref<Achievments> achievements = Achievments::Instance();
    if (!achievements)
        return;
    achievements->AuthenticateIfNeeded({achievements.Get(), [silverTotal, goldTotal](bool success) {
                                            if (success)
                                                ReportBalance(silverTotal, goldTotal);
                                            else
                                                Logger::Info(fmt::format("Cant LogBalanceChange silver: {}, gold: {} "
                                                                         "because social authentication failed!",
                                                                         silverTotal, goldTotal));
                                        }});
}

} // namespace GPGSWrapper
