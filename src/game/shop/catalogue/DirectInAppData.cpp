#include "game/shop/catalogue/DirectInAppData.h"

#include "game/core/json/JsonPrefs.h"

std::optional<DirectInAppData> DirectInAppData::CreateOrNull(const JsonPrefs& entry)
{
    std::string id = entry.ValueString("innapId");
    return id.empty() ? std::nullopt : std::optional(DirectInAppData(std::move(id)));
}
