/*
 * Builds settings objects from YAML by way of a table from class names to functions. Registration
 * fills the table, `FromContent` looks up the node's `type` there, and `InjectServices` looks up
 * the object's own class.
 */
#include "engine/content/Asset.h"

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"

#include <fmt/format.h>
#include <map>

namespace engine {
namespace {

struct AssetType {
    std::shared_ptr<Asset> (*create)();
    void (*inject)(Asset&);
};

// A static inside the function exists from the first call, so registrations that run during static
// initialisation find it whatever the order of the source files.
std::map<std::string, AssetType>& AssetTypes()
{
    static std::map<std::string, AssetType> types;
    return types;
}

} // namespace

void Asset::Describe(Fields&) {}

std::shared_ptr<Asset> Asset::FromContent(const ContentNode& node)
{
    const ContentNode& typeName = node.At("type");
    const auto type = AssetTypes().find(typeName.Scalar());
    if (type == AssetTypes().end())
        typeName.Fail(fmt::format("there is no settings class '{}'", typeName.Scalar()));

    const std::shared_ptr<Asset> asset = type->second.create();
    Asset& settings = *asset;
    Fields fields;
    settings.Describe(fields);
    fields.Read(node, typeid(settings), "type");
    // Must follow `Read`, which is what clears the marks of the required fields.
    fields.CheckRequired(node, typeid(settings));
    return asset;
}

void Asset::InjectServices()
{
    // `typeid` gives the object's actual class, so one that is not registered itself gets no
    // services, even if its base is registered.
    if (const auto type = AssetTypes().find(TypeName(typeid(*this))); type != AssetTypes().end())
        type->second.inject(*this);
}

void Asset::Register(const std::type_info& type, Create create, Injector inject)
{
    AssetTypes()[TypeName(type)] = {create, inject};
}

} // namespace engine
