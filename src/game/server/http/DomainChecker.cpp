/*
 * Finds the host for a product in a region, from the configuration and from what has proved
 * reachable. CheckDomains probes the primary and then the alternative address and remembers the
 * first that answers; CurrentHost returns that one, or the primary if none is remembered.
 */
#include "game/server/http/DomainChecker.h"

#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/web/WebRequest.h"
#include "game/server/http/WebRequestWrapper.h"

#include <fmt/format.h>
#include <map>

namespace DomainChecker {
namespace {

constexpr int HTTP_OK = 200;

// Filled by CheckDomains alone, which skips the Debug region, so that one always resolves to its
// primary host.
std::map<std::pair<Interface, WorldRegion>, Host> reachedHosts;

std::string SettingOf(Interface product, WorldRegion region)
{
    // PrimaryHost and CheckDomains pass through here as well, so they throw for a pair that
    // HasServer rejects.
    if (!HasServer(product, region))
        throw std::out_of_range(fmt::format("{} has no server in the region {}", product, region));
    return Text::Lower(fmt::format("server.{}.{}", product, region));
}

Host HostOf(std::string_view address)
{
    constexpr std::string_view SEPARATOR = "://";
    if (address.ends_with('/'))
        address.remove_suffix(1);
    const size_t end = address.find(SEPARATOR);
    if (end == std::string_view::npos)
        return {"https", std::string(address)};
    return {std::string(address.substr(0, end)), std::string(address.substr(end + SEPARATOR.size()))};
}

std::vector<Host> Candidates(Interface product, WorldRegion region)
{
    // The order is the preference, as CheckDomains stops at the first host that answers.
    std::vector<Host> candidates{PrimaryHost(product, region)};
    if (const auto alternative = Config::Find(SettingOf(product, region) + ".alternative"))
        candidates.push_back(HostOf(*alternative));
    return candidates;
}

bool IsNumericAddress(std::string_view host)
{
    // Matches a bracketed IPv6 address, or text made up only of digits, dots and colons. An empty
    // host matches too.
    return host.starts_with('[') || host.find_first_not_of("0123456789.:") == std::string_view::npos;
}

} // namespace

bool HasServer(Interface product, WorldRegion region)
{
    // A new product or region has to be admitted here first, or SettingOf throws for it.
    const bool isServed =
        product == Interface::Halvering || product == Interface::Lumbrook || product == Interface::Tarvik2;
    return isServed && (region == WorldRegion::Debug || region == WorldRegion::Europe || region == WorldRegion::Asia);
}

Host PrimaryHost(Interface product, WorldRegion region)
{
    // The region's own setting wins, then the common "server.url", and the local address is the
    // last resort.
    return HostOf(Config::GetText(SettingOf(product, region), Config::GetText("server.url", "http://127.0.0.1")));
}

Host CurrentHost(Interface product, WorldRegion region)
{
    const auto reached = reachedHosts.find({product, region});
    return reached == reachedHosts.end() ? PrimaryHost(product, region) : reached->second;
}

Routine CheckDomains(Interface product)
{
    for (const WorldRegion region : {WorldRegion::Europe, WorldRegion::Asia}) {
        for (const Host& candidate : Candidates(product, region)) {
            const auto probe = WebRequest::Head(candidate.Url());
            probe->SetTimeout(WebRequestWrapper::PATIENT_TIMEOUT_SECONDS);
            co_await probe->Send();
            // Only status 200 counts; any other result moves on to the next candidate. If none
            // succeeds, an entry from an earlier check stays as it was.
            if (probe->Answer().status == HTTP_OK) {
                reachedHosts[{product, region}] = candidate;
                break;
            }
        }
    }
}

std::string GetOnlyDomain(Interface product, WorldRegion region)
{
    const std::string host = CurrentHost(product, region).name;
    const size_t dot = host.find('.');
    return dot == std::string::npos || IsNumericAddress(host) ? host : host.substr(dot + 1);
}

} // namespace DomainChecker
