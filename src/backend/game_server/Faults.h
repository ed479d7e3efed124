#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// One way in which the server misbehaves for a test, written as `[METHOD] PATH [once | times N] WHAT`.
struct Fault {
    enum class Kind {
        // These stand in for the handler, so the request changes nothing.
        Status, ///< `status 503 [BODY]`: an HTTP error.
        Refuse, ///< `refuse 4003`: a signed refusal.
        Answer, ///< `answer BODY`: any text, properly signed.
        // These spoil the answer of a request that was carried out.
        Late,      ///< `late SECONDS`
        Cut,       ///< `cut`: the connection breaks in the middle of the body.
        Missigned, ///< `missigned`
        Unsigned,  ///< `unsigned`
    };

    /// Throws with a line that says what is wrong.
    static Fault Parse(std::string_view text);
    bool AppliesTo(std::string_view requestMethod, std::string_view requestPath) const;

    std::string method; ///< Empty for all.
    std::string path;   ///< A final "*" stands for any rest.
    std::optional<int> times;
    Kind kind = Kind::Status;
    int code = 0;
    double seconds = 0;
    std::string body;
};

/// The faults that a server is to show. Any thread may use it.
class Faults {
public:
    /// Gives the fault's ticket, by which `Holds` tells it from any other, also from one just like it.
    std::uint64_t Add(Fault fault);
    /// Adds the faults of a text that separates them with ";".
    void AddAll(std::string_view text);
    void Clear();
    /// The first fault that applies to a request; this counts as one of its times.
    std::optional<Fault> Take(std::string_view method, std::string_view path);
    /// Whether the fault of the ticket, with whatever times it has left, is still to show.
    bool Holds(std::uint64_t ticket);

private:
    struct Held {
        Fault fault;
        std::uint64_t ticket;
    };

    std::mutex mutex;
    std::vector<Held> faults;
    std::uint64_t lastTicket = 0;
};

} // namespace backend
