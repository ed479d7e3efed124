/*
 * Looks shaders up by name in a table that is read from content once, at the first request for a
 * name other than the standard one. ReadField goes through Find and fails the node on an unknown
 * name. The table is never freed and a map does not move its entries, so the pointers handed out
 * stay valid until the process ends.
 */
#include "engine/render/Shader.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

#include <map>

namespace engine {
namespace {

struct ShaderRecord : Shader {
    void Describe(Fields& field)
    {
        field("shading", shading);
        field("blending", blending);
        field("twoSided", twoSided);
        field("mask", mask);
        field("outline", outline);
        field("rim", rim);
    }
};

using ShaderTable = std::map<std::string, Shader, std::less<>>;

ShaderTable ReadShaders()
{
    const std::optional<ContentNode> file = Resources::ReadYaml("Shaders");
    if (!file)
        throw ContentError("content/Shaders.yaml is missing");

    ShaderTable shaders;
    for (const ContentNode& entry : file->Entries()) {
        Shader& shader = shaders[entry.Key()] = entry.As<ShaderRecord>();
        shader.name = entry.Key();
    }
    return shaders;
}

} // namespace

const Shader* Shader::Find(std::string_view name)
{
    // Answered ahead of the table, so "Lit" is one object even where the file lists it.
    if (name == Standard().name)
        return &Standard();
    static const auto* const shaders = new ShaderTable(ReadShaders());
    const auto found = shaders->find(name);
    return found == shaders->end() ? nullptr : &found->second;
}

const Shader& Shader::Standard()
{
    static const Shader standard{.name = "Lit"};
    return standard;
}

void ReadField(const Shader*& field, const ContentNode& node)
{
    field = Shader::Find(node.Scalar());
    if (!field)
        node.Fail(fmt::format("there is no shader '{}'", node.Scalar()));
}

} // namespace engine
