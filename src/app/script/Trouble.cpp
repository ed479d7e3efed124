#include "app/script/Trouble.h"

#include "app/BuiltInBackend.h"
#include "app/script/ScriptRunner.h"
#include "backend/game_server/GameServer.h"
#include "backend/relay/Relay.h"
#include "engine/base/Logger.h"
#include "engine/base/Random.h"
#include "engine/device/Config.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <utility>

using namespace engine;

namespace app {

namespace {

constexpr float LEAST_CALM_SECONDS = 2;
constexpr float MOST_CALM_SECONDS = 20;
constexpr float LONGEST_LATE_SECONDS = 45; // The game gives up on a request after 30.
constexpr float LONGEST_LASTING_SECONDS = 40;
constexpr double WORST_DELAY_SECONDS = 0.5;
constexpr double WORST_LOSS = 0.3;

/// Answers that a broken proxy or a half-written server could send.
constexpr std::array GARBLED_BODIES = {
    R"({"status": 1, "profileChan)",
    R"(<html><body>502 Bad Gateway</body></html>)",
    R"({"status": "yes", "error": [], "profileChanges": 7})",
    R"({"status": 0})",
    R"({"status": 1, "profileChanges": {"Gold": "many", "Tanks": null}})",
    R"([])",
    "\x7f\xff\xfe garbage",
};

/// The video-ad server's requests: the session, the opportunities and the playback's reports.
constexpr const char* VIDEO_ADS_PATH = "/video-ads/*";
/// The requests of the stand-ins that the game server also serves: the social networks' logins and methods, the
/// chat, the notifications' answers, push, adverts and the store's payments. Most faults hit any request; these
/// make sure that each of them meets its own.
constexpr std::array STAND_IN_PATHS = {"/vk/*",
                                       "/ok/*",
                                       "/chat/*",
                                       "/player/notification*",
                                       "/push/*",
                                       VIDEO_ADS_PATH,
                                       "/ads/*",
                                       "/store/*",
                                       "/player/addFriend",
                                       "/player/acceptFriend",
                                       "/statistics/friends"};
/// How the video adverts log the video-ad server's refusal of a report on a playback that it never saw start.
constexpr const char* NEVER_STARTED_ERROR = "HTTP/1.1 409 Conflict";

/// How each stand-in of src/vendors is told to misbehave, as its settings say.
struct VendorFault {
    std::string_view key;
    std::string_view value;
    /// What the game logs as an error, as it should, when the stand-in answers so; empty for nothing.
    std::string_view error = {};
};
constexpr std::array VENDOR_FAULTS = {
    VendorFault{"store.answer", "cancel"},
    VendorFault{"store.answer", "fail"},
    VendorFault{"store.answer", "silent"},
    VendorFault{"store.answer", "abandon"},
    VendorFault{"ads.load", "fail"}, // no fill
    VendorFault{"ads.load", "silent"},
    VendorFault{"ads.show", "fail"},
    VendorFault{"ads.show", "silent"},
    VendorFault{"vk.login", "cancel"},
    VendorFault{"vk.login", "silent"},
    VendorFault{"vk.login", "fail:5"},
    VendorFault{"ok.login", "cancel"},
    VendorFault{"ok.login", "silent"},
    VendorFault{"push.register", "fail", "OnFailedToRegisteredForPushNotifications! "},
    VendorFault{"push.register", "silent"},
    // An advert that the player closes before its reward.
    VendorFault{"", "closed early"},
};

/// The errors that the game logs, as it should, when a request fails: by those who asked, whatever the fault, and
/// by the HTTP client for a late answer and for one whose status is no number. Any other error under faults is one
/// too many.
constexpr std::array REQUEST_FAILURE_ERRORS = {
    "Can't load chat data. Error: ",            // the chat's poll, with the client's reason
    "Result text: ",                            // and the answer that it could not use
    "Failed to obtain daily bonus",             // the bonus page's claim
    "Internal Error (Wheel of Fortune)",        // the wheel's roll or reward
    "Battle result load failed!",               // the battle's result
    "AuthorizationToken could not be received", // the video adverts' login
    "[PlayerWon] Service not initialized",      // and, once, that it is down
    "Не смог создать взвод",                    // the squad's requests: its creation,
    "Не смог распустить взвод",                 // its end,
    "Не смог выгнать игрока",                   // a kick,
    "Не смог пригласить игрока",                // an invitation
    "Не смог принять приглашение",              // and its acceptance
    "Не смог купить расходку. ",                // a consumable's purchase
};
/// A late answer's error: the game server's client names the request, the video adverts' session and reports log the
/// HTTP client's reason as it stands.
constexpr std::array LATE_ANSWER_ERRORS = {"Request timeout"};
constexpr std::array GARBLED_STATUS_ERRORS = {"Can't convert 'status' value to int64 value"};
/// The video adverts' session and reports log a broken transfer as the HTTP client words it.
constexpr std::array CUT_ANSWER_ERRORS = {"The connection broke ("};
/// A squad member who loses the relay logs each attempt to reach it again, 3 s apart, and leaves the squad after the
/// tenth.
constexpr std::array RELAY_LOSS_ERRORS = {"Photon connection lost. Try reconnect "};

constexpr int GATEWAY_TIMEOUT = 504;
constexpr std::array FAILED_STATUSES = {500, 502, 503, GATEWAY_TIMEOUT, 404};
/// Refusals that no particular request causes: a bad request and a failure of the server. An unknown session is
/// left out, because the game rightly quits on it.
constexpr std::array REFUSALS = {1000, 1002};

} // namespace

Trouble::Trouble(RandomSource& chance)
    : chance(chance),
      nextAt(Time::Real() + chance.Range(LEAST_CALM_SECONDS, MOST_CALM_SECONDS)),
      excuses(ScriptRunner::Current().Log(), BuiltInBackend::RunningServer().InjectedFaults())
{
}

void Trouble::Step()
{
    const double now = Time::Real();
    if (lasting != Lasting::None && now >= lastingEndsAt)
        EndLasting();
    if (vendorEndsAt > 0 && now >= vendorEndsAt)
        EndVendorFault();
    excuses.Step(now);
    if (now < nextAt)
        return;
    nextAt = now + chance.Range(LEAST_CALM_SECONDS, MOST_CALM_SECONDS);
    Begin();
}

bool Trouble::IsSuspended() const
{
    return lasting == Lasting::Suspended;
}

ScriptStep Trouble::Heal()
{
    return InTurn({Do([this] {
                       BuiltInBackend::RunningServer().InjectedFaults().Clear();
                       if (lasting != Lasting::None)
                           EndLasting();
                       if (vendorEndsAt > 0)
                           EndVendorFault();
                   }),
                   [] { return !Application::IsPaused(); }, Frames(1)});
}

void Trouble::Begin()
{
    // A lasting fault is one at a time, and so is a stand-in's, so that each one ends as it began.
    const int roll = chance.Range(0, 4);
    if (roll == 0 && lasting == Lasting::None)
        BeginLasting();
    else if (roll == 1 && vendorEndsAt == 0)
        BeginVendorFault();
    else
        BeginServerFault();
}

void Trouble::BeginServerFault()
{
    std::string what;
    std::vector<std::string> errors(REQUEST_FAILURE_ERRORS.begin(), REQUEST_FAILURE_ERRORS.end());
    switch (chance.Range(0, 6)) {
    case 0: {
        const int status = FAILED_STATUSES[chance.Range(0, int(FAILED_STATUSES.size()))];
        what = fmt::format("status {}", status);
        // The video adverts' session and reports log the answer's status line as their error.
        errors.push_back(fmt::format("HTTP/1.1 {} ", status));
        // The game server's client reports any failure whose words mention a timeout as a late answer, and a 504's
        // reason is "Gateway Timeout".
        if (status == GATEWAY_TIMEOUT)
            errors.insert(errors.end(), LATE_ANSWER_ERRORS.begin(), LATE_ANSWER_ERRORS.end());
        break;
    }
    case 1:
        what = fmt::format("refuse {}", REFUSALS[chance.Range(0, int(REFUSALS.size()))]);
        break;
    case 2:
        what = fmt::format("late {:.1f}", chance.Range(0.5f, LONGEST_LATE_SECONDS));
        errors.insert(errors.end(), LATE_ANSWER_ERRORS.begin(), LATE_ANSWER_ERRORS.end());
        break;
    case 3:
        what = fmt::format("answer {}", GARBLED_BODIES[chance.Range(0, int(GARBLED_BODIES.size()))]);
        errors.insert(errors.end(), GARBLED_STATUS_ERRORS.begin(), GARBLED_STATUS_ERRORS.end());
        break;
    case 4:
        what = "cut";
        errors.insert(errors.end(), CUT_ANSWER_ERRORS.begin(), CUT_ANSWER_ERRORS.end());
        break;
    default:
        what = chance.Range(0, 2) == 0 ? "missigned" : "unsigned";
        break;
    }
    const bool aimed = chance.Range(0, 3) == 0;
    const std::string_view path = aimed ? STAND_IN_PATHS[chance.Range(0, int(STAND_IN_PATHS.size()))] : "*";
    // A video's start report that the fault keeps from the video-ad server leaves its later reports refused: that
    // playback never began there.
    if (path == "*" || path == VIDEO_ADS_PATH)
        errors.emplace_back(NEVER_STARTED_ERROR);
    last = fmt::format("{} once {}", path, what);
    Logger::Info("[Monkey] server fault " + last);
    const std::uint64_t ticket = BuiltInBackend::RunningServer().InjectedFaults().Add(backend::Fault::Parse(last));
    excuses.ExcuseServerFault(std::move(errors), ticket);
}

void Trouble::BeginLasting()
{
    lastingEndsAt = Time::Real() + chance.Range(1.f, LONGEST_LASTING_SECONDS);
    switch (chance.Range(0, 3)) {
    case 0:
        lasting = Lasting::RelayDown;
        last = "relay stop";
        excuses.Excuse({RELAY_LOSS_ERRORS.begin(), RELAY_LOSS_ERRORS.end()}, FaultExcuses::Cause::Lasting);
        BuiltInBackend::RunningRelay().Stop();
        break;
    case 1: {
        lasting = Lasting::BadNetwork;
        const backend::RelayConditions bad{chance.NextDouble() * WORST_DELAY_SECONDS, chance.NextDouble() * WORST_LOSS};
        last = fmt::format("relay delay {:.2f} loss {:.2f}", bad.delaySeconds, bad.loss);
        BuiltInBackend::RunningRelay().SetConditions(bad);
        break;
    }
    default:
        lasting = Lasting::Suspended;
        last = "suspend";
        Application::ReportPause(true);
        break;
    }
    Logger::Info("[Monkey] " + last);
}

void Trouble::BeginVendorFault()
{
    const VendorFault& fault = VENDOR_FAULTS[chance.Range(0, int(VENDOR_FAULTS.size()))];
    vendorEndsAt = Time::Real() + chance.Range(1.f, LONGEST_LASTING_SECONDS);
    vendorKey = fault.key;
    if (!vendorKey.empty()) {
        vendorKeyWas = Config::Find(vendorKey);
        Config::Set(vendorKey, fault.value);
        last = fmt::format("{}={}", fault.key, fault.value);
        if (!fault.error.empty())
            excuses.Excuse({std::string(fault.error)}, FaultExcuses::Cause::Vendor);
    } else {
        last = std::string(fault.value);
    }
    Logger::Info("[Monkey] stand-in " + last);
}

void Trouble::EndVendorFault()
{
    Logger::Info("[Monkey] stand-in heals " + (vendorKey.empty() ? std::string("adverts") : vendorKey));
    if (!vendorKey.empty()) {
        if (vendorKeyWas)
            Config::Set(vendorKey, *vendorKeyWas);
        else
            Config::Remove(vendorKey);
    }
    excuses.Settle(FaultExcuses::Cause::Vendor, Time::Real());
    vendorEndsAt = 0;
    vendorKey.clear();
    vendorKeyWas.reset();
}

void Trouble::EndLasting()
{
    excuses.Settle(FaultExcuses::Cause::Lasting, Time::Real());
    switch (std::exchange(lasting, Lasting::None)) {
    case Lasting::RelayDown:
        Logger::Info("[Monkey] relay start");
        BuiltInBackend::RunningRelay().Start();
        break;
    case Lasting::BadNetwork:
        Logger::Info("[Monkey] relay heal");
        BuiltInBackend::RunningRelay().SetConditions({});
        break;
    case Lasting::Suspended:
        Logger::Info("[Monkey] resume");
        Application::ReportPause(false);
        break;
    case Lasting::None:
        break;
    }
}

} // namespace app
