#include "game/startup/options/services/PushwooshSettingsGroup.h"

namespace {

void ReadOrLog(const JsonPrefs& section, std::string_view key, std::string& value)
{
    if (section.Contains(key))
        value = section.ValueString(key);
    else
        Logger::Info(fmt::format("Pushwoosh: There is no \"{}\" section in option from server!", key));
}

} // namespace

void PushwooshSettingsGroup::Read(const JsonPrefs& section)
{
    ReadOrLog(section, "appCode", PushwooshAppCode);
    ReadOrLog(section, "gcmId", PushwooshFCMSenderId);
    ReadOrLog(section, "authToken", PushwooshApiToken);
}
