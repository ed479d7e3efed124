/*
 * Reads faults from short lines of text, keeps them in the order they were added and hands a
 * request the first one that fits it. Parse turns one line into a fault or throws, AddAll splits a
 * longer text into such lines, and Take uses up one of the fault's times. The list and the ticket
 * counter are touched only under the mutex; parsing needs no lock.
 */
#include "backend/game_server/Faults.h"

#include "backend/game_server/Call.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace backend {
namespace {

constexpr double MAX_LATE_SECONDS = DAY;

/// Reads what the kind of fault needs; false when that is missing or out of range.
bool ReadArguments(std::istream& words, Fault& fault)
{
    using enum Fault::Kind;
    if (fault.kind == Status && !(words >> fault.code && fault.code >= 200 && fault.code < 600))
        return false;
    if (fault.kind == Refuse && !(words >> fault.code))
        return false;
    if (fault.kind == Late && !(words >> fault.seconds && fault.seconds >= 0 && fault.seconds <= MAX_LATE_SECONDS))
        return false;
    // What follows the arguments is the body, blanks inside it included. Only status and answer
    // may have one, so "late 5 now" is rejected.
    std::getline(words >> std::ws, fault.body);
    return fault.body.empty() || fault.kind == Status || fault.kind == Answer;
}

} // namespace

// "POST /login times 2 status 503 busy" gives method POST, path /login, times 2, kind Status, code
// 503 and body "busy".
Fault Fault::Parse(std::string_view text)
{
    static const std::map<std::string, Kind> KINDS = {
        {"status", Kind::Status}, {"refuse", Kind::Refuse},       {"answer", Kind::Answer},    {"late", Kind::Late},
        {"cut", Kind::Cut},       {"missigned", Kind::Missigned}, {"unsigned", Kind::Unsigned}};

    std::istringstream words{std::string(text)};
    Fault fault;
    words >> fault.path;
    if (fault.path == "GET" || fault.path == "HEAD" || fault.path == "POST" || fault.path == "PUT") {
        fault.method = std::exchange(fault.path, {});
        words >> fault.path;
    }

    std::string word;
    words >> word;
    if (word == "once" || word == "times") {
        fault.times = 1;
        // A count that is no number leaves 0 here, which the check of times below rejects.
        if (word == "times")
            words >> *fault.times;
        words >> word;
    }

    const auto kind = KINDS.find(word);
    if (kind != KINDS.end())
        fault.kind = kind->second;
    const bool hasPath = fault.path.starts_with('/') || fault.path == "*";
    if (!hasPath || fault.times.value_or(1) < 1 || kind == KINDS.end() || !ReadArguments(words, fault))
        throw std::invalid_argument(
            fmt::format("'{}' is no fault: write [GET|HEAD|POST|PUT] PATH [once|times N], then status CODE [BODY], "
                        "refuse CODE, answer BODY, late SECONDS, cut, missigned or unsigned",
                        text));
    return fault;
}

bool Fault::AppliesTo(std::string_view requestMethod, std::string_view requestPath) const
{
    if (!method.empty() && method != requestMethod)
        return false;
    if (path.ends_with('*'))
        return requestPath.starts_with(std::string_view(path).substr(0, path.size() - 1));
    return requestPath == path;
}

std::uint64_t Faults::Add(Fault fault)
{
    const std::lock_guard lock(mutex);
    faults.push_back({std::move(fault), ++lastTicket});
    return lastTicket;
}

void Faults::AddAll(std::string_view text)
{
    std::istringstream rules{std::string(text)};
    // A ";" at the end adds nothing, but an empty rule between two of them makes Parse throw, and
    // the rules before it stay added.
    for (std::string rule; std::getline(rules >> std::ws, rule, ';');)
        Add(Fault::Parse(rule));
}

void Faults::Clear()
{
    const std::lock_guard lock(mutex);
    faults.clear();
}

std::optional<Fault> Faults::Take(std::string_view method, std::string_view path)
{
    const std::lock_guard lock(mutex);
    const auto found =
        std::ranges::find_if(faults, [&](const Held& held) { return held.fault.AppliesTo(method, path); });
    if (found == faults.end())
        return std::nullopt;
    // Copied first, because the erase below destroys the held fault. A fault without times stays
    // until Clear.
    Fault fault = found->fault;
    if (std::optional<int>& times = found->fault.times; times && --*times == 0)
        faults.erase(found);
    return fault;
}

bool Faults::Holds(std::uint64_t ticket)
{
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(faults, [&](const Held& held) { return held.ticket == ticket; });
}

} // namespace backend
