/*
 * Keeps the conversion data from the attribution service and posts it to the game server.
 * Receiving the data only stores it; an attempt to send is made when the hangar is ready or the
 * profile has loaded. The stored preference ends the attempts after a success, and a failure
 * leaves the next message free to try again.
 */
#include "game/services/analytics/AppsFlyerTrackerCallbacks.h"

#include "engine/device/Preferences.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/http/Manager.h"
#include "game/services/analytics/AppsFlyerImpl.h"

REGISTER_COMPONENT(AppsFlyerTrackerCallbacks);

void AppsFlyerTrackerCallbacks::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(TrySendConversion));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(TrySendConversion));
}

void AppsFlyerTrackerCallbacks::OnWake()
{
    // AppsFlyerImpl finds this object by that name, so no reports arrive before it is set.
    Object().SetName(AppsFlyerImpl::AFCallbacksGOName);
}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& text)
{
    AppsFlyerImpl::AFLog("onConversionDataSuccess", text);
    conversionData = text;
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& text)
{
    AppsFlyerImpl::AFLog("onConversionDataFail", text);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& text)
{
    AppsFlyerImpl::AFLog("onAppOpenAttribution", text);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& text)
{
    AppsFlyerImpl::AFLog("onAppOpenAttributionFailure", text);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& text)
{
    conversionData = text;
}

void AppsFlyerTrackerCallbacks::TrySendConversion()
{
    // The flag covers a request still under way, as when the second message closely follows the
    // first; the preference covers later runs of the game.
    if (networkTransferInProgress || Preferences::GetInt(CONVERSION_SENT_PREFS_KEY) != 0)
        return;
    if (!conversionData || conversionData->empty())
        return;

    // Raised before publishing, so a subscriber that leads back here cannot start a second
    // transfer.
    networkTransferInProgress = true;
    broker->Publish(AppInstalledMessage{});
    Http::Send(CONVERSION_ROUTE, {{"conversionData", *conversionData}}, BIND(OnConversionSent),
               BIND(OnConversionFailed));
}

void AppsFlyerTrackerCallbacks::OnConversionSent(const Http::Response&)
{
    // Recorded and saved before the flag is lowered, so one of the two checks holds throughout.
    Preferences::SetInt(CONVERSION_SENT_PREFS_KEY, 1);
    Preferences::Save();
    networkTransferInProgress = false;
}

void AppsFlyerTrackerCallbacks::OnConversionFailed(const Http::Response&)
{
    networkTransferInProgress = false;
    Log::Error("AppsFlyerTrackerCallbacks: error while sending conversion data.");
}
