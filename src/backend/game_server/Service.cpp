#include "backend/game_server/Service.h"

#include "backend/game_server/LogLine.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/WorkerPool.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace backend {
namespace {

using namespace engine;

/// Sets the server's chance apart from the game's, which the same seed decides.
constexpr uint64_t CHANCE_STREAM = 0x5EB7E5A1C0FFEE11;
constexpr const char* PLAIN_TEXT = "text/plain; charset=utf-8";
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

/// Unix seconds.
int64_t Now()
{
    return Time::UtcSeconds();
}

/// What the operator is told to do with a damaged database.
std::string DamageAdvice(const std::filesystem::path& file, std::string_view found)
{
    return fmt::format("{} is damaged, and is left as it is ({}). Put back a copy of it, or start once with --set "
                       "{}=true to set it aside as {}.damaged and begin with no players",
                       file.string(), found, FRESH_DATABASE_SETTING, file.filename().string());
}

/// Going on over a damaged database would make every returning player a new one, so only the operator may.
std::unique_ptr<Database> OpenDatabase(const std::filesystem::path& file, bool startsAnewIfDamaged, Serving serving)
{
    try {
        return std::make_unique<Database>(file, serving);
    } catch (const DamagedDatabase& damage) {
        if (!startsAnewIfDamaged)
            throw DamagedDatabase(DamageAdvice(file, damage.what()));
        Files::SetAside(file, damage.what());
        return std::make_unique<Database>(file, serving);
    }
}

/// The client numbers each signed request; one whose number its session has taken already is a copy of one that the
/// server has answered. A refused request keeps its number (see `TakeUseAgain`).
void TakeRequestNumber(Database& db, const Session& session, const WebForm& form, KeptSessions* kept)
{
    const std::string* text = form.Find("requestNum");
    if (!text)
        return;
    // The game counts from 1 in an int; anything else would only push its window out of reach.
    const std::optional<int64_t> number = Text::ParseLong(*text);
    if (!number || *number < 1 || *number > std::numeric_limits<int32_t>::max())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "requestNum is no number that the game counts");
    switch (Sessions::TakeRequestNumber(db, session, *number, kept)) {
    case Sessions::Numbered::Now:
        return;
    case Sessions::Numbered::Before:
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("request {} came already", *number));
    case Sessions::Numbered::LongBefore:
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS,
                      fmt::format("request {} is older than the last {}", *number, RequestWindow::SIZE));
    }
}

/// A refused or failed request is undone whole, and then its session's use and its number are written again as it took
/// them, in a transaction of their own: a savepoint before the handler would make SQLite copy every page that the
/// handler first changes, on every request, for the few that are refused. Nothing else of the service's runs between
/// the two, so they find the session as the request found it. The kept sessions are not asked: they knew what was
/// undone. A number that another program has taken meanwhile stays taken, and the request's answer is its refusal.
void TakeUseAgain(Database& db, const std::string& token, int64_t usedAt, const WebForm& form, bool numbered)
{
    Transaction again(db);
    if (const std::optional<Session> session = Sessions::Find(db, token, usedAt); session && numbered) {
        try {
            TakeRequestNumber(db, *session, form, nullptr);
        } catch (const Refusal&) {
        }
    }
    again.Commit();
}

/// Runs its work however the scope is left.
class ForgetOnExit {
public:
    explicit ForgetOnExit(std::function<void()> work) : work(std::move(work)) {}
    ~ForgetOnExit() { work(); }
    ForgetOnExit(const ForgetOnExit&) = delete;
    ForgetOnExit& operator=(const ForgetOnExit&) = delete;

private:
    std::function<void()> work;
};

int HttpStatusOf(ErrorCode code)
{
    if (code == ErrorCode::INTERNAL_SERVER_ERROR)
        return 500;
    return code == ErrorCode::PLAYER_UNKNOWN_TOKEN ? 403 : 400;
}

} // namespace

Service::Service(const std::filesystem::path& databaseFile, Value document, bool startsAnewIfDamaged, Serving serving,
                 int newPlayersPerHour)
    : document(std::move(document)),
      battleCeiling(this->document),
      newPlayersPerHour(newPlayersPerHour),
      db(OpenDatabase(databaseFile, startsAnewIfDamaged, serving)),
      chance(Random::Seed() ^ CHANCE_STREAM),
      lines(*db)
{
    routes.CreateTables(*db);
    db->CountWrites("sessions");
    db->CountWrites("devices");
    Transaction transaction(*db);
    Sessions::GoOnFromIdsHandedOut(*db);
    transaction.Commit();
}

std::string Service::Answer(const std::string& path, WebForm form, const std::string& callerAddress, std::string origin)
{
    Routes::Outcome outcome;
    try {
        if (const Routes::DoorStep* door = routes.FindDoorStep(path))
            outcome = (*door)(form, callerAddress, Now());
        // The answer is written out after the lock is let go: nothing else holds it by then, and what it shares of
        // the kept parts nothing changes.
        Value answer;
        Json::WrittenParts written;
        Transact(
            path, std::move(form),
            [&](Call& call) {
                routes.Dispatch(call);
                answer = std::move(call.answer);
                written = std::move(call.written);
            },
            std::move(origin), {}, callerAddress, SignedBy::Client);
        if (outcome)
            std::exchange(outcome, {})(nullptr, Now());
        return Json::Write(answer, written);
    } catch (const Refusal& refusal) {
        LogRefusal(path, refusal);
        if (outcome)
            outcome(&refusal, Now());
        return TextOf(refusal);
    } catch (...) {
        if (outcome) {
            const Refusal failed(ErrorCode::INTERNAL_SERVER_ERROR, "the request failed");
            outcome(&failed, Now());
        }
        throw;
    }
}

Page Service::Show(const std::string& path, WebForm form, bool posted, std::string origin, std::string body)
{
    if (const Routes::Handler* unsignedPost = posted ? routes.FindUnsigned(path) : nullptr) {
        try {
            Value answer;
            Transact(path, std::move(form), [&](Call& call) {
                (*unsignedPost)(call);
                answer = std::move(call.answer);
            });
            return {Json::Write(answer), JSON_TYPE};
        } catch (const Refusal& refusal) {
            LogRefusal(path, refusal);
            return {TextOf(refusal), JSON_TYPE};
        }
    }
    const Routes::PageHandler* handler = posted ? routes.FindPageForm(path) : routes.FindPage(path);
    if (!handler)
        return {"There is no such page.\n", PLAIN_TEXT, 404};
    try {
        Page page;
        Transact(
            path, std::move(form), [&](Call& call) { page = (*handler)(call); }, std::move(origin), std::move(body));
        return page;
    } catch (const Refusal& refusal) {
        LogRefusal(path, refusal);
        return {fmt::format("Refused with error {}.\n", fmt::underlying(refusal.code)), PLAIN_TEXT,
                HttpStatusOf(refusal.code)};
    }
}

void Service::LogRefusal(const std::string& path, const Refusal& refusal)
{
    Logger::Info(fmt::format("[Server] {} refused ({}): {}", ForLog(path), fmt::underlying(refusal.code),
                             ForLog(refusal.reason)));
}

std::string Service::TextOf(const Refusal& refusal)
{
    Value answer = ValueDictionary{{"status", 0}, {"error", fmt::underlying(refusal.code)}};
    for (const auto& [key, value] : refusal.details.Entries())
        answer.Set(key, value);
    return Json::Write(answer);
}

Page Service::Serve(const std::string& path, const std::function<Page(Call&)>& work)
{
    try {
        Page page;
        Transact(path, {}, [&](Call& call) { page = work(call); });
        return page;
    } catch (const Refusal&) {
        return {"The server failed.\n", PLAIN_TEXT, 500};
    }
}

void Service::Transact(const std::string& path, WebForm form, const Routes::Handler& work, std::string origin,
                       std::string body, const std::string& callerAddress, SignedBy signer)
{
    Stretching stretching;
    while (const std::optional<Unstretched> wanted =
               RunOnce(path, form, work, origin, body, callerAddress, signer, stretching)) {
        const auto& [password, salt, rounds] = *wanted;
        // Some 200 ms of one core: the other requests go on meanwhile.
        WorkerPool::WaitsLong();
        stretching.digests[{password, salt, rounds}] = Digest::Stretch(password, salt, rounds);
    }
}

std::optional<Unstretched> Service::RunOnce(const std::string& path, const WebForm& form, const Routes::Handler& work,
                                            const std::string& origin, const std::string& body,
                                            const std::string& callerAddress, SignedBy signer, Stretching& stretching)
{
    // The request's own copies of its form and texts are made before the lock is taken, and freed after it is let
    // go, with the profile's tree of many small blocks. Its time and its session are its turn's.
    std::shared_ptr<Profile> loaded;
    Call call{.path = path,
              .form = form,
              .db = *db,
              .document = document,
              .now = 0,
              .answer = ValueDictionary{{"status", 1}},
              .origin = origin,
              .body = body,
              .callerAddress = callerAddress,
              .newPlayersPerHour = newPlayersPerHour,
              .chance = &chance,
              .stretching = &stretching,
              .boards = &boards,
              .battleCeiling = &battleCeiling,
              .keptProfiles = &profiles,
              .keptLines = &lines,
              .keptOptions = &options,
              .keptBattleParts = &battleParts};
    // Only a request that the pool has let wait long holds the lock while another is at work: one that waits for
    // another program's lock on the file, or a login back from its stretch. This one then waits long too, so that the
    // requests behind it, some of which need no lock, go on.
    std::unique_lock lock(oneAtATime, std::try_to_lock);
    if (!lock.owns_lock()) {
        WorkerPool::WaitsLong();
        lock.lock();
    }
    if (db->IsDamaged())
        throw Refusal(ErrorCode::INTERNAL_SERVER_ERROR, "the database is damaged");
    try {
        // One commit a request: the session's use, its number, and what the handler wrote.
        std::optional<Transaction> transaction(std::in_place, *db);
        if (profiles.Follow(*db)) {
            sessions.Clear();
            lines.Clear();
        }
        // A request that opens, ends or moves a session may change what the others' uses depend on.
        const int64_t sessionWrites = db->CountedWrites();
        const ForgetOnExit followSessions([&] {
            if (db->CountedWrites() != sessionWrites)
                sessions.Clear();
        });
        const std::string* token = form.Find("token");
        const int64_t usedAt = Now();
        const bool signedByClient = signer == SignedBy::Client;
        std::optional<Session> session =
            token ? Sessions::Find(*db, *token, usedAt, &sessions, signedByClient && form.Find("requestNum"))
                  : std::nullopt;
        const bool found = session.has_value();
        const bool numbered = found && signedByClient;
        if (numbered) {
            try {
                TakeRequestNumber(*db, *session, form, &sessions);
            } catch (...) {
                sessions.Forget(session->digest); // Its use is undone with the request.
                throw;
            }
        }
        call.now = Now();
        call.session = std::move(session);
        // What the request read or wrote of its player is kept only once its work is committed: however else it ends,
        // refused, failed, or undone for a password to stretch, it forgets its player and its session.
        bool workCommitted = false;
        const ForgetOnExit forgetUnlessCommitted([&] {
            if (workCommitted)
                return;
            lines.Undone();
            profiles.Undone(call.openProfile ? call.openProfile->Id() : 0);
            if (call.session) {
                profiles.Undone(call.session->playerId);
                sessions.Forget(call.session->digest);
            }
        });
        try {
            work(call);
        } catch (const Unstretched& wanted) {
            return wanted; // Undone, its number too, until it runs again.
        } catch (...) {
            // A damaged file takes nothing more, not even the request's number.
            if (db->IsDamaged())
                throw;
            transaction.reset();
            if (found)
                TakeUseAgain(*db, *token, usedAt, form, numbered);
            throw;
        }
        transaction->Commit();
        workCommitted = true;
        lines.Committed();
        if (call.openProfile)
            profiles.Committed(call.openProfile->Id(), call.openProfile->Stored());
        else
            profiles.Committed(0, nullptr);
        loaded = std::move(call.openProfile);
        return std::nullopt;
    } catch (const std::exception& failure) {
        // Told once: the database takes no more changes, and every request after is refused before it reads the file.
        if (db->IsDamaged()) {
            Logger::Error("[Server] " + ForLog(DamageAdvice(db->File(), failure.what())));
            throw Refusal(ErrorCode::INTERNAL_SERVER_ERROR, "the database is damaged");
        }
        Logger::Error(fmt::format("[Server] {} failed: {}", ForLog(path), ForLog(failure.what())));
        throw Refusal(ErrorCode::INTERNAL_SERVER_ERROR, "the handler failed");
    }
}

} // namespace backend
