#include "backend/game_server/Routes.h"

#include "backend/game_server/Profile.h"

#include <fmt/format.h>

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
    if (number <= FIRST_VERSION || !migrations.emplace(number, statements).second)
        throw std::logic_error(fmt::format("Version {} of the tables is taken or is no change", number));
}

std::vector<int> Routes::Versions() const
{
    std::vector<int> versions;
    for (const auto& [version, statements] : migrations)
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
    auto route = posts.find(call.path);
    // Backwards, so that of two patterns that fit, the longer one is met first.
    for (auto pattern = posts.rbegin(); route == posts.end() && pattern != posts.rend(); ++pattern) {
        const std::string_view key = pattern->first;
        if (key.ends_with('*') && call.path.starts_with(key.substr(0, key.size() - 1)))
            route = std::prev(pattern.base());
    }
    if (route == posts.end())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such path");
    if (!call.session && route->second.session == SessionNeed::Required)
        throw Refusal(ErrorCode::PLAYER_UNKNOWN_TOKEN, "the path needs a session");

    const auto runSteps = [&](const std::vector<Handler>& steps) {
        if (!call.session)
            return;
        for (const Handler& step : steps)
            step(call);
    };
    runSteps(before);
    route->second.handler(call);
    runSteps(after);
    if (call.session)
        call.Player().Commit();
}

const Routes::PageHandler* Routes::FindPage(const std::string& path) const
{
    if (const auto exact = pages.find(path); exact != pages.end())
        return &exact->second;
    // Backwards, so that of two patterns that fit, the longer one is met first.
    for (const auto& [key, page] : std::views::reverse(pages)) {
        const std::string_view pattern = key;
        if (pattern.ends_with('*') && path.starts_with(pattern.substr(0, pattern.size() - 1)))
            return &page;
    }
    return nullptr;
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
