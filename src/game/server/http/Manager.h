#pragma once

#include "game/server/http/Request.h"
#include "game/server/http/Server.h"
#include "game/startup/Interface.h"

#include <exception>
#include <vector>

namespace Http {

class BattleServer;

using Callback = Request::WWWResultCallback;
/// One handler for both outcomes: it is told whether the request succeeded.
using ResultCallback = Delegate<bool, const Response&>;

/// Posts a form to the chosen server, and calls one of the handlers on a later frame. The request outlives scenes, and
/// its profile changes apply even if the handlers' receiver is gone.
///
///     Http::Send("/shop/buyTank", {{"tankId", id}}, BIND(OnBought), BIND(OnRefused));
void Send(std::string_view path, WebForm form = {}, Callback onSuccess = {}, Callback onFailure = {});
void SendForResult(std::string_view path, WebForm form, ResultCallback result);

/// The same for a coroutine. The task never fails: test `HaveErrors`.
Task<Response> Ask(std::string path, WebForm form = {});

/// The client of the game server: which server it is, the session, and the requests that many screens share.
class Manager : public Component {
public:
    using StatsQuery = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr const char* signatureHeader = "X-SIGNATURE";
    static constexpr const char* ROUTE_SUPPORT = "/public/profile/feedback";
    static constexpr const char* ROUTE_RESETPASSWORD = "/public/resetPassword/";
    static constexpr const char* ROUTE_PROFILE = "/public/profile/";

    static Ref<Manager> Instance() { return instance; }
    static Ref<Http::BattleServer> BattleServer();

    void Construct(Ref<Request::Factory> requestsFactory);

    // Requests.

    Request::Pointer CreateRequest(std::string_view path) const;
    static void StartAsyncRequest(const Request::Pointer& request, Callback successCallback = {},
                                  Callback failCallback = {});

    static const std::string& SessionToken() { return instance->sessionToken; }
    static void SetSessionToken(std::string token) { instance->sessionToken = std::move(token); }
    static int RequestNum() { return instance->requestNum; }
    static void SetRequestNum(int number) { instance->requestNum = number; }

    /// The "timestamp" of reports.
    static std::int64_t Timestamp();
    static std::string computeHash(std::string_view data);
    static std::string LocalizeServerErrCode(int err);
    static std::string LocalizeServerErrCode(Error err) { return LocalizeServerErrCode(static_cast<int>(err)); }

    static void Register(std::string email, ResultCallback result);
    static void Login(std::string email, std::string password, ResultCallback result);
    static void RateThisGame(Callback successCallback = {}, Callback failCallback = {});
    static void RateThisGameCancel(Callback successCallback = {}, Callback failCallback = {});
    static void ChangeNickName(std::string nickName, Callback successCallback, Callback failCallback);
    static void RejectNickName(ResultCallback result = {});
    static void FuelForInvite(ResultCallback result);
    static void ReportStats(std::string location, std::string action, const StatsQuery& query = {});
    static void ReportException(std::string action, const std::exception& exception);

    // Servers.

    WorldRegion Region() const { return region; }
    /// Throws for a region without a server.
    void SetRegion(WorldRegion value);

    /// Empty until a region is set.
    static const std::string& Protocol() { return instance->protocol; }
    static const std::string& Server() { return instance->server; }
    static const std::string& PhotonPostfix() { return instance->photonPostfix; }
    /// What every address begins with.
    static std::string CurrentServer() { return Protocol() + "://" + Server(); }

    /// The test server is among them only in a development build.
    static std::vector<Http::Server> GetAvailableServers();
    static std::optional<Http::Server> GetServer(Interface product, WorldRegion region);

    static Task<bool> CheckServerAvailability(std::string serverUrl, int timeoutSeconds);
    static Task<> OnServersCheck();
    static void ResetConnection();
    static WebRequest::Pointer GetWebTextureRequest(std::string url);

    // Pages in the player's browser.

    static void OpenURL(std::string_view path);
    static void OpenURL(std::string_view path, const WebForm& query);
    static std::string CreateURL(std::string_view path, const WebForm& query);
    static void OpenDirectURL(std::string_view url);

private:
    void OnWake() override;

    static inline Ref<Manager> instance;

    Ref<Request::Factory> requestsFactory;
    Ref<Http::BattleServer> battleServer;
    std::string sessionToken;
    int requestNum = 0;
    WorldRegion region = WorldRegion::Europe;
    std::string protocol;
    std::string server;
    std::string photonPostfix;
};

} // namespace Http
