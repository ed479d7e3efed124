#include "Packets.h"
#include "backend/game_server/OptionsDocument.h"
#include "backend/game_server/Service.h"
#include "backend/video_ads/VideoAds.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/device/Folders.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// The key that the local store signs its receipts with, as the server reads it by default.
constexpr const char* STORE_KEY = "lumbrook-store-local";
constexpr const char* PRODUCTS[] = {"corvane.100_gold", "corvane.silver_10000", "corvane.7_vip",
                                    "corvane.vip_kit",  "corvane.vehicle_kit",  "corvane.base_kit_goods"};
constexpr const char* VIDEO_PATHS[] = {"/session", "/opportunity", "/start/", "/progress/", "/complete/", "/creative/"};
constexpr const char* VIDEO_METHODS[] = {"POST", "PUT", "GET"};

/// The server with one player, his session and his token for the video-ad service.
struct Server {
    Server()
        : service(Folders::Data() / "server.sqlite", backend::OptionsDocument::Load({})),
          player(*Json::Parse(service.Answer("/options/load", WebForm().Add("device", ""))))
    {
        const Value token = *Json::Parse(service.Answer("/ads/token/playerWon", Session()));
        adsToken = token["adsParameters"]["token"]["accessToken"].TextOr("");
        if (adsToken.empty())
            std::abort();
    }

    WebForm Session() const
    {
        return WebForm().Add("device", player["device"].TextOr("")).Add("token", player["token"].TextOr(""));
    }

    backend::Service service;
    Value player;
    std::string adsToken;
};

std::string Text(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T, size_t N>
const T& Pick(const T (&choices)[N], std::uint8_t choice)
{
    return choices[choice % N];
}

/// The store's payment: the player and the product are the real ones or the input's, and the receipt is signed for
/// them or is the input's.
void PostPayment(Server& server, const std::vector<FuzzedPacket>& packets)
{
    const auto field = [&](size_t index) { return index < packets.size() ? Text(packets[index].bytes) : ""; };
    const std::uint8_t choice = packets.empty() ? 0 : packets[0].choice;
    const std::string account = choice & 1 ? field(0) : std::to_string(server.player["playerId"].LongOr(0));
    const std::string product = choice & 2 ? field(1) : Pick(PRODUCTS, choice >> 4);
    const std::string purchase = field(2);
    const std::string receipt =
        choice & 4 ? field(3) : Digest::Sha512(fmt::format("{}\n{}\n{}\n{}", STORE_KEY, account, product, purchase));
    const backend::Page page = server.service.Show(
        "/store/payment",
        WebForm().Add("account", account).Add("productId", product).Add("purchaseId", purchase).Add("receipt", receipt),
        true);
    if (!Json::Parse(page.body))
        std::abort();
}

/// A request of the game's client to the video-ad service, with its token or another.
void AskVideoAds(Server& server, const std::vector<FuzzedPacket>& packets)
{
    const auto field = [&](size_t index) { return index < packets.size() ? Text(packets[index].bytes) : ""; };
    const std::uint8_t choice = packets.empty() ? 0 : packets[0].choice;
    const backend::VideoAdsRequest request{.method = Pick(VIDEO_METHODS, choice >> 1),
                                           .path = Pick(VIDEO_PATHS, choice >> 3) + field(0),
                                           .query = field(3),
                                           .host = "127.0.0.1",
                                           .authorization = choice & 1 ? field(1) : "Bearer " + server.adsToken,
                                           .body = field(2)};
    server.service.Serve(std::string(backend::VideoAds::PREFIX) + request.path,
                         [&](backend::Call& call) { return backend::VideoAds::Serve(request, call); });
}

} // namespace

/// Whatever the game's client or a push stand-in posts to the services that the backend stands in for, the answer
/// is a page, and the server goes on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Server* const server = [] {
        Logger::SetPrinting(false);
        return new Server();
    }();
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        PostPayment(*server, SplitIntoPackets(rest));
        break;
    case 1:
        server->service.Show("/push/json/1.3/setTags", {}, true, "", Text(rest));
        break;
    default:
        AskVideoAds(*server, SplitIntoPackets(rest));
        break;
    }
    return 0;
}
