#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace backend {

/// Slows down the guessing of a password: after a few wrong ones for an account, or from one other machine, each
/// further login waits twice as long as the last before it is even tried. It keeps its own lock, so that a guesser who
/// is turned away never holds up the server's one request at a time.
class LoginThrottle {
public:
    /// The seconds that a login of `account` from `address` must still wait; 0 when it may be tried now.
    int64_t SecondsToWait(const std::string& account, const std::string& address, int64_t now);
    void Failed(const std::string& account, const std::string& address, int64_t now);
    void Succeeded(const std::string& account, const std::string& address);

private:
    struct Record {
        int failures = 0;
        int64_t last = 0;
    };

    int64_t WaitFor(const std::string& key, int64_t now) const;
    void Forget(int64_t now);

    std::mutex mutex;
    std::map<std::string, Record> records;
};

} // namespace backend
