// The game's web site. The local server only shows that a link leads to the right page of the right player.

#include "backend/game_server/Site.h"

#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

#include <fmt/format.h>

namespace backend {
namespace {

// The closing slash sets these addresses apart from the plain search page in PAGES, and its length
// is where the searched text starts.
constexpr std::string_view CLAN_SEARCH = "/public/profile/searchClans/";

constexpr std::pair<const char*, const char*> PAGES[] = {
    {"/public/profile/", "Statistics"},
    {"/public/profile/myClan", "My clan"},
    {"/public/profile/searchClans", "Clan search"},
    {"/public/profile/shop", "Shop"},
    {"/public/profile/contribution", "Clan contribution"},
    {"/public/profile/feedback", "Support"},
    {"/public/profile/paymentMethods", "Payment methods"},
};

Page EmptyPage(Call& call, std::string_view title)
{
    return PlayerPage(call, title, "<p>The local server has nothing to show here.</p>");
}

const Area SITE("site", [](Routes& routes) {
    // The handlers outlive the loop, so each copies its title pointer, which leads to a string
    // literal and stays valid.
    for (const auto& [path, title] : PAGES)
        routes.Get(path, [title](Call& call) { return EmptyPage(call, title); });
    // For "/public/profile/searchClans/abc" the title ends in "abc". That text comes from the
    // address as the caller wrote it, and is escaped in PlayerPage.
    routes.Get(fmt::format("{}*", CLAN_SEARCH),
               [](Call& call) { return EmptyPage(call, "Clan search: " + call.path.substr(CLAN_SEARCH.size())); });
});

} // namespace

// Title and nickname are escaped here, but the content goes in as it stands, since it is markup. A
// caller must pass any player's text in it through EscapeHtml first, and must not escape the
// title, or it would be escaped twice.
Page PlayerPage(Call& call, std::string_view title, std::string_view content)
{
    const Profile& player = call.Player();
    return {fmt::format("<!DOCTYPE html>\n<title>Lumbrook: {0}</title>\n<h1>{0}</h1>\n<p>{1} (#{2})</p>\n{3}\n",
                        EscapeHtml(title), EscapeHtml(player.Get("NickName").ToString()), player.Id(), content)};
}

// Replaces the five characters that can end a text or a quoted attribute with numeric references,
// so "<b" becomes "&#60;b". One pass over the input keeps the "&" of a reference from being
// escaped again, and the bytes of UTF-8 letters pass unchanged.
std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        if (std::string_view("&<>\"'").find(letter) == std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("&#{};", static_cast<int>(letter));
    }
    return escaped;
}

} // namespace backend
