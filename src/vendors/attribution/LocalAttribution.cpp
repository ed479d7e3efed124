#include "vendors/attribution/Attribution.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Logger.h"
#include "engine/device/Config.h"
#include "engine/scene/Time.h"
#include "vendors/Journal.h"

#include <charconv>

using namespace engine;

namespace vendors {
namespace {

constexpr const char* ORGANIC_INSTALL =
    R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

class LocalAttribution : public Attribution {
public:
    void Init(const std::string& devKey, const std::string& id, ConversionListener newListener) override
    {
        hasKey = !devKey.empty();
        appId = id;
        listener = std::move(newListener);
    }

    void Start() override
    {
        WriteJournal("attribution", {{"start", appId}, {"hasKey", hasKey}});
        const std::string answer = Config::GetText("attribution.conversion");
        if (answer == "silent")
            return;
        const ConversionListener deliverTo = listener;
        const bool fails = answer == "fail";
        const std::string data = Config::GetText("attribution.conversion_data", ORGANIC_INSTALL);
        auto deliver = [deliverTo, fails, data] {
            if (fails)
                deliverTo.onConversionDataFail("The local attribution service was told to fail");
            else
                deliverTo.onConversionDataSuccess(data);
        };
        if (const double delay = SecondsOf(answer); delay > 0)
            Scheduler::AtGameTime(Time::PreciseNow() + delay, deliver);
        else
            Scheduler::AfterFrames(1, deliver);
    }

    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override
    {
        ValueDictionary entry{{"event", name}};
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
    static double SecondsOf(const std::string& text)
    {
        double seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        return error == std::errc() && end == text.data() + text.size() ? seconds : 0;
    }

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
