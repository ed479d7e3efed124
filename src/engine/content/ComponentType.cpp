/*
 * Keeps the catalogue of component classes, which can be searched by the name that content uses or
 * by C++ type. `Register` fills both indexes, and the lookups hand out pointers into the
 * catalogue, which stay valid because entries are never removed.
 */
#include "engine/content/ComponentType.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Catalogue {
    std::map<std::string, ComponentType, std::less<>> byName;

    /// By address: the program is one binary, and hashing the mangled name would slow every copy down.
    std::unordered_map<const std::type_info*, const ComponentType*> byType;
};

// Created on first use, since registrations run during static initialisation, in no fixed order
// between source files.
Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

void ComponentType::Register(const std::type_info& type, Component* (*create)(), void (*inject)(Component&))
{
    const std::string name = TypeName(type);
    const auto [entry, isNew] = TheCatalogue().byName.try_emplace(name);
    // When this is thrown from a registration at static initialisation, nothing can catch it and
    // the program ends at its start.
    if (!isNew)
        throw std::logic_error("Two components are registered as " + name);
    entry->second.name = name;
    entry->second.create = create;
    entry->second.inject = inject;
    // The address may be kept because a `std::map` doesn't move its entries when others are added.
    TheCatalogue().byType[&type] = &entry->second;
}

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = TheCatalogue().byName.find(name);
    return found == TheCatalogue().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type)
{
    const auto found = TheCatalogue().byType.find(&type);
    return found == TheCatalogue().byType.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All()
{
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : TheCatalogue().byName)
        all.push_back(&type);
    return all;
}

std::unique_ptr<Component> ComponentType::Create() const
{
    return std::unique_ptr<Component>(create());
}

} // namespace engine
