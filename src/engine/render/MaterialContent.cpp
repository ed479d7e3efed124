/*
 * Turns content nodes into materials and textures. Each node is first read into a plain struct
 * whose `Describe` ties keys to fields, and the finished object is then filled from that struct. A
 * node that cannot be of the wanted type gives null instead of an error. Textures are either
 * computed from a noise pattern or decoded from the bytes of a picture.
 */
#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/NoiseTexture.h"

// Materials and textures as content writes them.
namespace engine {
namespace {

struct TextureUse {
    void Describe(Fields& field)
    {
        field.Required("texture", texture);
        field("scale", scale);
        field("offset", offset);
    }

    std::shared_ptr<Texture> texture;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
};

struct MaterialFile {
    void Describe(Fields& field)
    {
        field("type", type);
        field("shader", shader);
        field("order", order);
        field("colors", colors);
        field("floats", floats);
        field("textures", textures);
    }

    std::string type;
    const Shader* shader = &Shader::Standard();
    std::optional<int> order;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, float> floats;
    // Left as nodes, because an entry may be a map with scale and offset or just a texture.
    OrderedMap<std::string, ContentNode> textures;
};

struct Noise : NoisePattern {
    void Describe(Fields& field)
    {
        field("cells", cells);
        field("octaves", octaves);
        field("seed", seed);
        field("roughness", roughness);
    }
};

struct TextureFile {
    void Describe(Fields& field)
    {
        field("type", type);
        field.Required("noise", noise);
        // Size, colours and steps stand beside "noise" in the content, but belong to the same
        // pattern that `MakeNoiseTexture` takes.
        field("size", noise.size);
        field("colors", noise.colors);
        field("steps", noise.steps);
        field("filter", filter);
    }

    std::string type;
    Noise noise;
    TextureFilter filter = TextureFilter::Bilinear;
};

} // namespace

std::shared_ptr<Material> Material::FromContent(const ContentNode& node)
{
    if (!node.MayBeOfType("Material"))
        return nullptr;

    const auto file = node.As<MaterialFile>();
    auto material = std::make_shared<Material>(*file.shader);
    // Copied as an optional: without "order" it stays empty, and the order goes on following the
    // shader's blending.
    material->drawOrder = file.order;
    for (const auto& [property, color] : file.colors)
        material->SetColor(property, color);
    for (const auto& [property, value] : file.floats)
        material->SetFloat(property, value);
    for (const auto& [property, entry] : file.textures) {
        const TextureUse use =
            entry.IsMap() ? entry.As<TextureUse>() : TextureUse{entry.As<std::shared_ptr<Texture>>()};
        // The slot holds offset before scale, the other way round from `TextureUse`.
        material->textures[property] = {use.texture, use.offset, use.scale};
    }
    return material;
}

std::shared_ptr<Texture> Texture::FromContent(const ContentNode& node)
{
    if (!node.MayBeOfType("Texture"))
        return nullptr;

    const auto file = node.As<TextureFile>();
    // A pattern that cannot be made is reported at its node. `Fail` must not return, as no value
    // follows it.
    try {
        auto texture = std::make_shared<Texture>(MakeNoiseTexture(file.noise));
        texture->filter = file.filter;
        return texture;
    } catch (const std::invalid_argument& error) {
        node.Fail(error.what());
    }
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes)
{
    // Null if the bytes can't be decoded, which is logged but not thrown, so callers must expect
    // it.
    const std::shared_ptr<Texture> texture = Decode(bytes);
    if (texture)
        texture->mipmaps = true;
    else
        Logger::Warning("A picture of the content is damaged or too large");
    return texture;
}

} // namespace engine
