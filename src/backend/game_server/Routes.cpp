#include "backend/game_server/Routes.h"

#include "backend/game_server/Profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ranges>
#include <stdexcept>

namespace backend {
namespace {

std::multimap<std::string, void (*)(Routes&)>& Areas()
{
    static std::multimap<std::string, void (*)(Routes&)> areas;
    return areas;
}

template <typename Entry>
void AddOnce(std::map<std::string, Entry>& table, const std::string& path, Entry entry)
{
    if (!table.emplace(path, std::move(entry)).second)
        throw std::logic_error("Two handlers claim the path " + path);
}

/// The entry of the path itself, or else of the longest pattern that ends in '*' and that the path begins with.
template <typename Entry>
const Entry* Find(const std::map<std::string, Entry>& table, const std::string& path)
{
    if (const auto exact = table.find(path); exact != table.end())
        return &exact->second;
    // Backwards, so that of two patterns that fit, the longer one is met first.
    for (const auto& [key, entry] : std::views::reverse(table)) {
        const std::string_view pattern = key;
        if (pattern.ends_with('*') && path.starts_with(pattern.substr(0, pattern.size() - 1)))
            return &entry;
    }
    return nullptr;
}

/// The changes up to this one say IF NOT EXISTS. A change runs once on each database, so later ones never need it,
/// and it would pass over a table or index of the same name that holds other columns than the change means.
constexpr TableVersion LAST_WITH_IF_NOT_EXISTS = TableVersion::BoardWeekChanges;

bool SaysIfNotExists(std::string_view statements)
{
    constexpr std::string_view words = "if not exists";
    return std::ranges::search(statements, words, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           }).begin() != statements.end();
}

} // namespace

Area::Area(std::string name, void (*describe)(Routes&))
{
    Areas().emplace(std::move(name), describe);
}

Routes Routes::OfAllAreas()
{
    Routes routes;
    for (const auto& [name, describe] : Areas())
        describe(routes);
    return routes;
}

void Routes::Post(std::string path, Handler handler, SessionNeed session, DoorStep door)
{
    AddOnce(posts, path, Route{std::move(handler), session, std::move(door)});
}

void Routes::Get(std::string path, PageHandler handler)
{
    AddOnce(pages, path, std::move(handler));
}

void Routes::PostFromPage(std::string path, PageHandler handler)
{
    AddOnce(pageForms, path, std::move(handler));
}

void Routes::PostUpload(std::string path, PageHandler handler)
{
    uploads.insert(path);
    PostFromPage(std::move(path), std::move(handler));
}

void Routes::PostUnsigned(std::string path, Handler handler)
{
    AddOnce(unsignedPosts, path, std::move(handler));
}

void Routes::Migration(TableVersion version, Sql statements)
{
    const int number = static_cast<int>(version);
    if (number > static_cast<int>(LAST_WITH_IF_NOT_EXISTS) && SaysIfNotExists(statements.text))
        throw std::logic_error(
            fmt::format("Version {} of the tables says IF NOT EXISTS, which runs once anyway", number));
    if (number <= FIRST_VERSION)
        throw std::logic_error(fmt::format("Version {} of the tables is no change", number));
    migrations.emplace(number, statements);
}

std::vector<int> Routes::Versions() const
{
    std::vector<int> versions;
    for (const auto& [version, statements] : migrations)
        if (versions.empty() || versions.back() != version)
            versions.push_back(version);
    return versions;
}

void Routes::CreateTables(Database& db) const
{
    Transaction transaction(db);
    const int found = db.SchemaVersion();
    if (found > NewestVersion())
        throw std::runtime_error(fmt::format("{} has version {} of the tables, from a newer server; this one knows {}",
                                             db.File().string(), found, NewestVersion()));
    if (found < FIRST_VERSION) {
        for (const Sql definitions : tables)
            db.RunScript(definitions);
    }
    for (const auto& [version, statements] : migrations) {
        if (version > found)
            db.RunScript(statements);
    }
    db.SetSchemaVersion(NewestVersion());
    transaction.Commit();
}

void Routes::Dispatch(Call& call) const
{
    const Route* route = Find(posts, call.path);
    if (!route)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such path");
    if (!call.session && route->session == SessionNeed::Required)
        throw Refusal(ErrorCode::PLAYER_UNKNOWN_TOKEN, "the path needs a session");

    const auto runSteps = [&](const std::vector<Handler>& steps) {
        if (!call.session)
            return;
        for (const Handler& step : steps)
            step(call);
    };
    runSteps(before);
    route->handler(call);
    runSteps(after);
    if (call.session)
        call.Player().Commit();
}

const Routes::PageHandler* Routes::FindPage(const std::string& path) const
{
    return Find(pages, path);
}

const Routes::PageHandler* Routes::FindPageForm(const std::string& path) const
{
    const auto form = pageForms.find(path);
    return form == pageForms.end() ? nullptr : &form->second;
}

const Routes::Handler* Routes::FindUnsigned(const std::string& path) const
{
    const auto post = unsignedPosts.find(path);
    return post == unsignedPosts.end() ? nullptr : &post->second;
}

const Routes::DoorStep* Routes::FindDoorStep(const std::string& path) const
{
    const auto post = posts.find(path);
    return post == posts.end() || !post->second.door ? nullptr : &post->second.door;
}

} // namespace backend
