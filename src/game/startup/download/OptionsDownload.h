#pragma once

#include "game/Engine.h"
#include "game/startup/download/OptionsAnswer.h"
#include "game/ui/pages/MessageBox.h"

#include <memory>
#include <optional>

struct ProfileServerChoosedMessage;

namespace Http {
class Request;
class Response;
} // namespace Http

/// Fetches the options document whenever a server has been chosen: up to five attempts with growing time-outs, then the
/// cache. Every run that is not replaced by a newer one ends in `GameData::ServerDataReceived` or in a window.
class OptionsDownload : public Tracked {
public:
    OptionsDownload(Ref<GameData> hub, Ref<OptionsReader> reader);
    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile);

    /// From now on each choice of a server starts a run.
    void Listen();

private:
    using RequestPointer = std::shared_ptr<Http::Request>;

    void ProfileServerChoosedMessageHandler(const ProfileServerChoosedMessage& message);
    Task<> ReceiveServerData_Async(CancelToken token);

    /// The request whose answer is to be judged; none if the run has come to another end.
    Task<RequestPointer> Fetch(CancelToken token);
    Task<RequestPointer> PrepareAttempt(std::string serverUrl, CancelToken token);
    Task<bool> RecoverConnection(std::string serverUrl, int attempt, CancelToken token);
    Task<> FullReinitialization(CancelToken token);

    /// Tells whether the answer is an error, which the player then sees.
    bool ShowRefusal(const Http::Response& response);
    Task<> Process(std::string answerText, CancelToken token);
    void OnProcessingFailed(const std::exception& failure);
    void Finish();

    /// Ends the run with the cached copy, if there is one to use.
    bool FallBackToCache(std::string_view warning, std::string_view reason);
    void ShowNetworkErrorDialog();
    void OnNetworkErrorAnswer(MessageBox::Answer choice);

    /// The server times its offers in windows that may follow each other without a break, and gives only the window
    /// that runs as it answers. So once an offer of the options has ended, they are loaded again, and the hangar is
    /// built anew for its offer controllers to read what the server sells now.
    Task<> RenewOffersAtTheirEnd();
    Task<bool> FetchOffers();
    static bool HangarIsIdle();

    Ref<GameData> hub;
    Ref<OptionsReader> reader;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    OptionsAnswer answer;
    CancelSource cts_ReceiveServerData;
    /// When the offers of the options were read, by `GameData::CorrectedCurrentTimeStamp`; none before.
    std::optional<double> offersReadAt;
};
