/*
 * Routes records to objects by id. Takers are registered first, each under an id given outright or
 * read from an object name; an import then walks the records under a key and calls the taker with
 * the matching id. A record without a taker is logged and skipped, and a taker without a record is
 * simply not called.
 */
#include "game/core/tools/CatalogueImport.h"

#include "engine/base/Text.h"
#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"

namespace HelpTools {

void RecordTakers::Add(int id, Taker taker)
{
    if (!takers.emplace(id, std::move(taker)).second)
        throw std::invalid_argument(fmt::format("Two catalogue objects have the id {}", id));
}

void RecordTakers::AddByName(const SceneObject& object, Taker taker)
{
    const std::string_view name = object.Name();
    const std::size_t split = name.find('_');
    if (split == name.npos) {
        DT::LogWarning(&object, "No id specified in game object name ({0})", name);
        // Objects without an underscore share id 0, and the latest replaces the one before, where
        // `Add` would throw.
        takers[0] = std::move(taker);
    } else if (const auto before = Text::ParseInt(name.substr(0, split))) {
        // The number in front wins, so "12_7" gives 12. If neither side parses, the object is not
        // registered.
        Add(*before, std::move(taker));
    } else if (const auto after = Text::ParseInt(name.substr(split + 1))) {
        Add(*after, std::move(taker));
    }
}

void RecordTakers::ImportVehicles(const Value& data, std::string_view key) const
{
    Deal(data[key].Items(), "VehicleInfo");
}

void RecordTakers::ImportBodykits(const Value& data, std::string_view key) const
{
    // A value that is not a list is logged along with the whole document, and no taker is called.
    if (data[key].IsList()) {
        Deal(data[key].Items(), "BodyKit");
        return;
    }
    Log::Error(fmt::format("GameData.vehiclesDataStorage is corrupted in key '{}'!!!", key));
    Logger::Info(fmt::format("GameData.vehiclesDataStorage[{}] -> null", key));
    Logger::Info("GameData.vehiclesDataStorage -> " + Json::Write(data));
}

void RecordTakers::Deal(const ValueList& records, std::string_view kind) const
{
    for (const Value& record : records) {
        const int id = JsonPrefs(record).ValueInt("id");
        if (const auto taker = takers.find(id); taker != takers.end())
            taker->second(record);
        else
            DT::LogWarning("No gameobject on the scene for loading {0} (id={1})", kind, id);
    }
}

Value FirstRecord(const Value& data, std::string_view key)
{
    return ItemAt(data[key].Items(), 0);
}

} // namespace HelpTools
