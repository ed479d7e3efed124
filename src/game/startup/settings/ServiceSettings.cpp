/*
 * Looks up the settings of outside services in two stages: first the service by its key, then a
 * field within it. Both levels are short lists filled from the template through Describe, and are
 * searched from the front. Failed look-ups are logged with advice on where to add the entry.
 */
#include "game/startup/settings/ServiceSettings.h"

#include "engine/content/Fields.h"
#include "game/core/logging/Log.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(ServiceSettings);

namespace {

constexpr const char* ADVICE = "Set it in the template Common/ServiceSettings.";

} // namespace

void ServiceSettings::Field::Describe(Fields& field)
{
    field("name", name);
    field("value", value);
}

void ServiceSettings::Service::Describe(Fields& field)
{
    field("name", name);
    field("fields", fields);
}

std::string ServiceSettings::Service::Item(ServiceSettingsKeys::Field key) const
{
    // The search compares the key with each field's name; of duplicates the first wins.
    if (const auto found = std::ranges::find(fields, key, &Field::name); found != fields.end())
        return found->value;

    Log::Error(Format("Field {0} doesn't exist in ServiceSettings! {1}", key, ADVICE));
    return {};
}

void ServiceSettings::Service::SetItem(ServiceSettingsKeys::Field key, std::string value)
{
    const auto found = std::ranges::find(fields, key, &Field::name);
    // Writing is stricter than reading: a new value for an unknown field would have nowhere to go,
    // so it throws instead of logging.
    if (found == fields.end())
        throw std::out_of_range(Format("The service {0} has no field {1}", name, key));
    found->value = std::move(value);
}

void ServiceSettings::Describe(Fields& field)
{
    field("services", services);
}

// The pointer leads into the list itself, so SetItem through it changes the shared settings. It
// holds only as long as the list isn't resized.
ServiceSettings::Service* ServiceSettings::Item(ServiceSettingsKeys::Service key)
{
    if (const auto found = std::ranges::find(services, key, &Service::name); found != services.end())
        return &*found;

    Log::Error(Format("Service {0} doesn't exist in ServiceSettings! {1}", key, ADVICE));
    return nullptr;
}
