#include "backend/game_server/LoginThrottle.h"

#include "backend/game_server/Addresses.h"

#include <algorithm>
#include <vector>

namespace backend {
namespace {

/// A player who mistypes a few times is never kept waiting.
constexpr int FREE_FAILURES = 5;
constexpr int64_t LONGEST_WAIT_SECONDS = 300;
/// So that guesses at many made-up accounts cannot fill the memory.
constexpr size_t MAX_RECORDS = 10'000;

/// A guesser gains nothing by changing between the addresses of his machine: all of loopback's, or those of his IPv6
/// network.
std::string AddressKey(const std::string& address)
{
    return "address " + MachineOf(address);
}

std::string AccountKey(const std::string& account, const std::string& address)
{
    return "account " + account + " from " + MachineOf(address);
}

/// Every game on this machine comes from a loopback address, so one player's wrong passwords for his own account would
/// hold up the others there: such a login is counted by its account alone.
std::vector<std::string> KeysOf(const std::string& account, const std::string& address)
{
    if (IsLoopback(address))
        return {AccountKey(account, address)};
    return {AccountKey(account, address), AddressKey(address)};
}

} // namespace

int64_t LoginThrottle::WaitFor(const std::string& key, int64_t now) const
{
    const auto record = records.find(key);
    if (record == records.end() || record->second.failures + record->second.trying < FREE_FAILURES)
        return 0;
    // Past the free ones, a login waits for the outcome of the one that is being tried.
    if (record->second.trying > 0)
        return 1;
    const int doublings = std::min(record->second.failures - FREE_FAILURES, 16);
    const int64_t wait = std::min<int64_t>(int64_t{1} << doublings, LONGEST_WAIT_SECONDS);
    return std::max<int64_t>(0, record->second.last + wait - now);
}

int64_t LoginThrottle::Try(const std::string& account, const std::string& address, int64_t now)
{
    const std::lock_guard lock(mutex);
    int64_t wait = 0;
    for (const std::string& key : KeysOf(account, address))
        wait = std::max(wait, WaitFor(key, now));
    if (wait > 0)
        return wait;
    if (records.size() >= MAX_RECORDS)
        Forget(now);
    for (const std::string& key : KeysOf(account, address)) {
        Record& record = records[key];
        ++record.trying;
    }
    return 0;
}

void LoginThrottle::EndTry(const std::string& key)
{
    const auto record = records.find(key);
    if (record == records.end())
        return;
    if (record->second.trying > 0)
        --record->second.trying;
    if (record->second.trying == 0 && record->second.failures == 0)
        records.erase(record);
}

void LoginThrottle::Failed(const std::string& account, const std::string& address, int64_t now)
{
    const std::lock_guard lock(mutex);
    if (records.size() >= MAX_RECORDS)
        Forget(now);
    for (const std::string& key : KeysOf(account, address)) {
        EndTry(key);
        Record& record = records[key];
        ++record.failures;
        record.last = now;
    }
}

void LoginThrottle::Succeeded(const std::string& account, const std::string& address)
{
    const std::lock_guard lock(mutex);
    for (const std::string& key : KeysOf(account, address))
        EndTry(key);
    records.erase(AccountKey(account, address));
}

void LoginThrottle::Ended(const std::string& account, const std::string& address)
{
    const std::lock_guard lock(mutex);
    for (const std::string& key : KeysOf(account, address))
        EndTry(key);
}

void LoginThrottle::Forget(int64_t now)
{
    std::erase_if(records, [&](const auto& entry) { return entry.second.last + LONGEST_WAIT_SECONDS <= now; });
    // A flood of fresh guesses: the oldest records go rather than the newest.
    while (records.size() >= MAX_RECORDS)
        records.erase(std::ranges::min_element(records, {}, [](const auto& entry) { return entry.second.last; }));
}

} // namespace backend
