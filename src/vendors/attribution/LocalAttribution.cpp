/*
 * Plays the attribution service: Init stores the listener, Start sends it one prepared answer on a
 * later frame, and events go to the journal "attribution". Init has to come before Start, because
 * Start copies the listener as it is at that moment. What the answer will be is also settled in
 * Start, from the settings.
 */
#include "vendors/attribution/Attribution.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Logger.h"
#include "engine/device/Config.h"
#include "engine/scene/Time.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"

using namespace engine;

namespace vendors {
namespace {

constexpr const char* ORGANIC_INSTALL =
    R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

class LocalAttribution : public Attribution {
public:
    void Init(const std::string& devKey, const std::string& id, ConversionListener newListener) override
    {
        // Only whether a key was given is kept, which is what the journal shows as "hasKey"; the
        // key itself is not stored.
        hasKey = !devKey.empty();
        appId = id;
        listener = std::move(newListener);
    }

    void Start() override
    {
        WriteJournal("attribution", {{"start", appId}, {"hasKey", hasKey}});
        const Behaviour answer = Behaviour::Of("attribution.conversion");
        if (answer.Is("silent"))
            return;
        // A copy, so the pending answer needs neither this object nor its field: a second Init
        // before the delivery does not redirect it.
        const ConversionListener deliverTo = listener;
        const bool fails = answer.Is("fail");
        const std::string data = Config::GetText("attribution.conversion_data", ORGANIC_INSTALL);
        auto deliver = [deliverTo, fails, data] {
            if (fails)
                deliverTo.onConversionDataFail("The local attribution service was told to fail");
            else
                deliverTo.onConversionDataSuccess(data);
        };
        // With 3 seconds the answer comes at the present game time plus 3; with none it still
        // waits one frame, so the listener is never called from inside Start.
        if (answer.seconds > 0)
            Scheduler::AtGameTime(Time::PreciseNow() + answer.seconds, deliver);
        else
            Scheduler::AfterFrames(1, deliver);
    }

    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override
    {
        ValueDictionary entry{{"event", name}};
        // An event without values is written without the "values" entry, not with an empty one.
        if (!values.empty()) {
            ValueDictionary parameters;
            for (const auto& [parameter, value] : values)
                parameters.Set(parameter, value);
            entry.Set("values", parameters);
        }
        WriteJournal("attribution", entry);
    }

    void Log(const std::string& tag, const std::string& text) override
    {
        Logger::Info("[Attribution] " + tag + ": " + text);
    }

private:
    bool hasKey = false;
    std::string appId;
    ConversionListener listener;
};

} // namespace

std::shared_ptr<Attribution> Attribution::Create()
{
    return std::make_shared<LocalAttribution>();
}

} // namespace vendors
