/*
 * Assembles the three texts and the number of an analytics event. The public setters turn their
 * word into text and pass it to Set, which adds the subject and id and stores the result in the
 * slot. Each setter returns the same object, so calls can be chained in any order.
 */
#include "game/services/analytics/AnalyticsEventParameters.h"

#include "game/core/extensions/TextExtensions.h"

using EnumExtensions::ToFriendlyString;

AnalyticsEventParameters& AnalyticsEventParameters::SetCategory(AnalyticsEnums::Category word, Subject subject,
                                                                const Id& id)
{
    return Set(CATEGORY, ToFriendlyString(word) + " ", subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetAction(AnalyticsEnums::Action word, Subject subject,
                                                              const Id& id)
{
    return Set(ACTION, ToFriendlyString(word) + " ", subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetLabel(AnalyticsEnums::Label word, Subject subject, const Id& id)
{
    return Set(LABEL, ToFriendlyString(word) + " ", subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetValue(std::int64_t number)
{
    value = number;
    return *this;
}

// The value comes last and has no "; " after it, so an event with nothing set ends in
// eventValue="0".
std::string AnalyticsEventParameters::ToString() const
{
    std::string text;
    for (const auto& [name, param] : parameters)
        text += fmt::format("{}=\"{}\"; ", name, param);
    return fmt::format("{}{}=\"{}\"", text, VALUE_NAME, value);
}

AnalyticsEventParameters& AnalyticsEventParameters::Set(Slot slot, std::string word, Subject subject, const Id& id)
{
    if (subject != Subject::None)
        word += ToFriendlyString(subject);
    // Setting a slot again replaces its text but keeps the name it is sent under.
    parameters[slot].param = id ? word + " " + *id : word;
    return *this;
}
