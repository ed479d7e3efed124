#pragma once

/// Reports to the platform's game services how the balances have changed since the last report.
namespace GPGSWrapper {

void LogBalanceChange(int silverTotal, int goldTotal);

} // namespace GPGSWrapper
