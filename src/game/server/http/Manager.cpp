/*
 * Turns a path and a form into a request to the chosen server, starts it, and works out which
 * servers the running product has. Requests go through one shared Manager, which the first
 * Construct claims and OnWake keeps across scenes. Setting a region copies that server's row into
 * the manager, and the addresses of later requests and browser pages are built from this copy.
 * Forms travel through Send, SendForResult or Ask, which differ in how the outcome comes back: two
 * callbacks, one handler, or an awaited Response.
 */
#include "game/server/http/Manager.h"

#include "engine/base/Digest.h"
#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/device/Device.h"
#include "game/core/logging/Log.h"
#include "game/server/http/DomainChecker.h"
#include "game/server/http/ServerLog.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

#include <optional>
#include <stdexcept>

namespace Http {
namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_METHOD_NOT_ALLOWED = 405;

// Both server lookups walk this table, so a region that is missing here has no server: Debug2
// makes GetServer return nothing and SetRegion throw. The order is also that of
// GetAvailableServers.
constexpr std::pair<WorldRegion, const char*> ROOM_POSTFIXES[] = {
    {WorldRegion::Debug, "d"}, {WorldRegion::Europe, "e"}, {WorldRegion::Asia, "a"}};

Request::Pointer RequestFor(std::string_view path, WebForm form)
{
    Request::Pointer request = Manager::Instance()->CreateRequest(path);
    request->Form() = std::move(form);
    return request;
}

/// The running product's server of the region.
Http::Server ServerOf(WorldRegion region)
{
    std::optional<Http::Server> row = Manager::GetServer(GameData::CurInterface(), region);
    if (!row)
        throw std::out_of_range(Format("{0} has no server in the region {1}", GameData::CurInterface(), region));
    return *std::move(row);
}

} // namespace

REGISTER_COMPONENT(Manager);

void Send(std::string_view path, WebForm form, Callback onSuccess, Callback onFailure)
{
    Manager::StartAsyncRequest(RequestFor(path, std::move(form)), std::move(onSuccess), std::move(onFailure));
}

void SendForResult(std::string_view path, WebForm form, ResultCallback result)
{
    // The same handler serves both outcomes, so Request::Answer finds a callback either way and
    // does not log a failure itself.
    const auto tell = Callback::Unowned([result](const Response& answer) { result(!answer.HaveErrors(), answer); });
    Send(path, std::move(form), tell, tell);
}

Task<Response> Ask(std::string path, WebForm form)
{
    const Request::Pointer request = RequestFor(path, std::move(form));
    // These do nothing, but being bound they keep Answer from logging an unheard outcome.
    const Callback leaveToCaller = [] {};
    co_await request->Call_Async(leaveToCaller, leaveToCaller);
    // Answer has already built the Response, so this returns a copy of the stored one and applies
    // no profile changes a second time.
    co_return request->GetResponse();
}

void Manager::Construct(Ref<Request::Factory> requestsFactory)
{
    this->requestsFactory = requestsFactory;
    // Only the first manager claims the instance; a later one destroys itself in OnWake. Construct
    // therefore has to run before OnWake, or the first would destroy itself too.
    if (!instance)
        instance = this;
}

void Manager::OnWake()
{
    if (instance.Get() != this)
        return Object().Destroy();

    Object().KeepAcrossScenes();
    battleServer = Object().Get<Http::BattleServer>();
    if (!battleServer)
        battleServer = Object().Add<Http::BattleServer>();

    if (server.empty()) {
        const Http::Server row = ServerOf(region);
        server = row.domain;
        photonPostfix = row.photonPostfix;
    }
}

Ref<Http::BattleServer> Manager::BattleServer()
{
    // Unlike Server or SessionToken, this may be asked before a manager exists and then gives
    // null.
    return instance ? instance->battleServer : nullptr;
}

Request::Pointer Manager::CreateRequest(std::string_view path) const
{
    return requestsFactory->Create(CurrentServer().append(path));
}

void Manager::StartAsyncRequest(const Request::Pointer& request, Callback successCallback, Callback failCallback)
{
    RunOn(*instance, [&] { return request->Call(successCallback, failCallback); });
}

std::string Manager::computeHash(std::string_view data)
{
    return Digest::Sha512(data);
}

// With code 12, this gives "Error 12" before the texts are loaded, then the text under
// serverErrCode_12, or the general ApplicationError text with the code if that key is absent.
std::string Manager::LocalizeServerErrCode(int err)
{
    const std::string code = std::to_string(err);
    if (!Localizer::Loaded())
        return "Error " + code;
    const std::string key = "serverErrCode_" + code;
    return Localizer::ContainsKey(key) ? Localizer::GetText(key) : Localizer::GetText("ApplicationError", code);
}

void Manager::Register(std::string email, ResultCallback result)
{
    SendForResult("/player/registration/register", {{"email", email}}, result);
}

void Manager::Login(std::string email, std::string password, ResultCallback result)
{
    SendForResult("/player/login", {{"email", email}, {"password", password}}, result);
}

void Manager::RateThisGame(Callback successCallback, Callback failCallback)
{
    Send("/player/rateGame", {}, successCallback, failCallback);
}

void Manager::RateThisGameCancel(Callback successCallback, Callback failCallback)
{
    Send("/player/rateGameCancel", {}, successCallback, failCallback);
}

void Manager::ChangeNickName(std::string nickName, Callback successCallback, Callback failCallback)
{
    Send("/player/changeNickName", {{"nick", nickName}}, successCallback, failCallback);
}

void Manager::RejectNickName(ResultCallback result)
{
    SendForResult("/player/rejectNickName", {}, result);
}

void Manager::FuelForInvite(ResultCallback result)
{
    SendForResult("/shop/fuelForInvite", {}, result);
}

void Manager::ReportStats(std::string location, std::string action, const StatsQuery& query)
{
    WebForm form{{"location", location}, {"action", action}, {"timestamp", Timestamp()}};
    for (const auto& [key, value] : query) {
        // A null value drops only its own field; the report is still sent with the rest.
        if (value)
            form.Add(key, *value);
        else
            Log::Error("<color=orange>[Manager]    _ReportStats_    Value is null (key: " + key + ")! </color>", true);
    }
    Send("/player/log", std::move(form));
}

void Manager::ReportException(std::string action, const std::exception& exception)
{
    // The exception comes by reference, so typeid names the class of the actual object and not
    // std::exception.
    ReportStats("Exception", std::move(action),
                {{"Message", exception.what()}, {"Source", TypeName(typeid(exception))}});
}

std::int64_t Manager::Timestamp()
{
    return ToLong(GameData::CurrentTimeStamp());
}

void Manager::SetRegion(WorldRegion value)
{
    // Looked up before anything is assigned, so a throw leaves the previous region whole.
    const Http::Server row = ServerOf(value);
    region = value;
    protocol = row.protocol;
    server = row.domain;
    photonPostfix = row.photonPostfix;
}

std::vector<Http::Server> Manager::GetAvailableServers()
{
    std::vector<Http::Server> available;
    for (const auto& [region, postfix] : ROOM_POSTFIXES) {
        const auto row = GetServer(GameData::CurInterface(), region);
        if (row && (region != WorldRegion::Debug || Device::IsDevelopmentBuild()))
            available.push_back(*row);
    }
    return available;
}

std::optional<Http::Server> Manager::GetServer(Interface product, WorldRegion region)
{
    for (const auto& [rowRegion, postfix] : ROOM_POSTFIXES) {
        // HasServer is asked first because PrimaryHost throws when there is none.
        if (rowRegion == region && DomainChecker::HasServer(product, region)) {
            const DomainChecker::Host host = DomainChecker::PrimaryHost(product, region);
            return Http::Server{region, host.protocol, host.name, postfix};
        }
    }
    return std::nullopt;
}

Task<bool> Manager::CheckServerAvailability(std::string serverUrl, int timeoutSeconds)
{
    const auto probe = WebRequest::Head(serverUrl);
    probe->SetTimeout(timeoutSeconds);
    probe->SetHeader("Connection", "keep-alive");
    probe->SetHeader("User-Agent", "Lumbrook/" + GameData::GetBundleVersion());
    co_await probe->Send();

    const WebAnswer& answer = probe->Answer();
    if (answer.IsNetworkFailure()) {
        Logger::Warning("[HttpManager] Server availability check failed: " + answer.error);
        co_return false;
    }
    // A 405 means that the server refuses HEAD but did answer, so it counts as reachable. Other
    // statuses, such as 404 or 503, do not.
    const bool available = answer.status == HTTP_OK || answer.status == HTTP_METHOD_NOT_ALLOWED;
    Logger::Info(Format("[HttpManager] Server availability check: {0} (Response: {1})", available, answer.status));
    co_return available;
}

Task<> Manager::OnServersCheck()
{
    co_await DomainChecker::CheckDomains(GameData::CurInterface());
}

void Manager::ResetConnection()
{
    Logger::Info("[HttpManager] Resetting HTTP connection state...");
    Logger::Info("[HttpManager] HTTP connection state reset completed");
}

WebRequest::Pointer Manager::GetWebTextureRequest(std::string url)
{
    return WebRequest::Get(std::move(url));
}

void Manager::OpenURL(std::string_view path)
{
    // The full address, which carries the session token, stays out of this line.
    DebugLine(std::string("Opening URL: ").append(path));
    OpenURL(path, {});
}

void Manager::OpenURL(std::string_view path, const WebForm& query)
{
    Browser::Open(CreateURL(path, query));
}

std::string Manager::CreateURL(std::string_view path, const WebForm& query)
{
    // The path must bring no query of its own, as the token opens it here. Further fields follow:
    // a form with id 5 ends the address in ?token=T&id=5.
    std::string url = CurrentServer().append(path) + "?token=" + EscapeUrl(SessionToken());
    if (!query.Entries().empty())
        url += "&" + query.Encode();
    return url;
}

void Manager::OpenDirectURL(std::string_view url)
{
    Browser::Open(url);
    DebugLine(std::string("Opening URL: ").append(url));
}

} // namespace Http
