#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace backend {

/// Slows down the guessing of a password: after a few wrong ones for an account from one machine, or from one other
/// machine for any accounts, each further login from there waits twice as long as the last before it is even tried. A
/// stranger's guesses so slow only himself: the owner, from his own machine, logs in as ever. It keeps its own lock, so
/// that a guesser who is turned away never holds up the server's one request at a time.
class LoginThrottle {
public:
    /// The seconds that a login of `account` from `address` must still wait; 0 when it may be tried now. A login that
    /// is tried is counted until `Failed`, `Succeeded` or `Ended` tells how it went, so that logins sent all at once
    /// get no more tries than one after the other.
    int64_t Try(const std::string& account, const std::string& address, int64_t now);
    void Failed(const std::string& account, const std::string& address, int64_t now);
    /// Forgets the wrong passwords for the account from that machine, not those of the machine for others.
    void Succeeded(const std::string& account, const std::string& address);
    /// A login that was tried and refused for another reason than its password.
    void Ended(const std::string& account, const std::string& address);

private:
    struct Record {
        int failures = 0;
        int trying = 0; ///< Logins that are being tried.
        int64_t last = 0;
    };

    int64_t WaitFor(const std::string& key, int64_t now) const;
    void EndTry(const std::string& key);
    void Forget(int64_t now);

    std::mutex mutex;
    std::map<std::string, Record> records;
};

} // namespace backend
