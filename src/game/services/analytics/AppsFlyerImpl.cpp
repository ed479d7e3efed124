/*
 * Starts the attribution service and passes events to it through a single shared instance. The
 * first component to wake claims that instance, creates the service and hands it four handlers.
 * What the service reports back goes through those handlers to the AppsFlyerTrackerCallbacks
 * component, found by its object's name.
 */
#include "game/services/analytics/AppsFlyerImpl.h"

#include "engine/content/Fields.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/value/Json.h"
#include "game/core/logging/DT.h"
#include "game/services/analytics/AppsFlyerTrackerCallbacks.h"
#include "vendors/attribution/Attribution.h"

REGISTER_COMPONENT(AppsFlyerImpl);

namespace {

/// The callbacks go to the object of that name, whichever it is when they come.
Ref<AppsFlyerTrackerCallbacks> CallbacksOf(const SceneObject& tracker)
{
    // Looked up afresh for each callback, since the object may appear late or be replaced.
    // AppsFlyerTrackerCallbacks gives itself this name in OnWake; without such an object the
    // result is null and the report is dropped.
    const Ref<SceneObject> target = tracker.Find(AppsFlyerImpl::AFCallbacksGOName);
    return target ? target->Get<AppsFlyerTrackerCallbacks>() : Ref<AppsFlyerTrackerCallbacks>();
}

} // namespace

void AppsFlyerImpl::Describe(Fields& field)
{
    field("appId", appId);
}

void AppsFlyerImpl::TrackRichEvent(const std::string& eventName, const EventValues& eventValues)
{
    if (!instance)
        return DT::LogError("AppsFlyerImpl.TrackRichEvent(). Instance == NULL!!! The event {0} cant be sent.",
                            eventName);

    // This copy serves only the log line; the service receives the original map.
    ValueDictionary values;
    for (const auto& [name, value] : eventValues)
        values.Set(name, value);
    DT::Log("TrackRichEvent, {0}\neventValues = {1}", eventName, Json::Write(values));
    instance->sdk->SendEvent(eventName, eventValues);
}

// Unlike TrackRichEvent, this drops the text silently when there is no tracker.
void AppsFlyerImpl::AFLog(const std::string& tag, const std::string& text)
{
    if (instance)
        instance->sdk->Log(tag, text);
}

void AppsFlyerImpl::OnWake()
{
    // A second tracker stays idle, so the service is not started twice.
    if (instance)
        return;
    instance = this;
    if (Device::IsDevelopmentBuild())
        DT::Log("AppsFlyer: setting the key and the app id {0}", appId);

    sdk = vendors::Attribution::Create();
    // The handlers are handed over before Start, so they are in place when the service begins to
    // report.
    sdk->Init(Config::GetText("attribution.dev_key", DEFAULT_DEVKEY), appId,
              {.onConversionDataSuccess = BIND(DeliverConversionData),
               .onConversionDataFail = BIND(DeliverConversionFailure),
               .onAppOpenAttribution = BIND(DeliverAppOpenAttribution),
               .onAppOpenAttributionFailure = BIND(DeliverAppOpenAttributionFailure)});
    sdk->Start();
}

void AppsFlyerImpl::OnDestroy()
{
    // An idle duplicate also comes through here and must not clear the instance that another
    // tracker holds.
    if (instance == this)
        instance = nullptr;
}

void AppsFlyerImpl::DeliverConversionData(const std::string& text)
{
    if (const auto callbacks = CallbacksOf(Object()))
        callbacks->onConversionDataSuccess(text);
}

void AppsFlyerImpl::DeliverConversionFailure(const std::string& text)
{
    if (const auto callbacks = CallbacksOf(Object()))
        callbacks->onConversionDataFail(text);
}

void AppsFlyerImpl::DeliverAppOpenAttribution(const std::string& text)
{
    if (const auto callbacks = CallbacksOf(Object()))
        callbacks->onAppOpenAttribution(text);
}

void AppsFlyerImpl::DeliverAppOpenAttributionFailure(const std::string& text)
{
    if (const auto callbacks = CallbacksOf(Object()))
        callbacks->onAppOpenAttributionFailure(text);
}
