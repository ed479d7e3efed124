/*
 * Stores property values by name in one map for each kind of value. Setters create or overwrite an
 * entry, while getters return a fallback and leave the maps as they are. A texture shares its slot
 * with its offset and scale, so these can be set in any order.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

// Returns a copy, so a later change to the material does not reach it. For textures the empty
// fallback is a slot without a picture, at offset 0 and scale 1.
template <class Map>
auto ValueOr(const Map& properties, std::string_view property, typename Map::mapped_type fallback = {})
{
    const auto found = properties.find(property);
    return found == properties.end() ? fallback : found->second;
}

} // namespace

// Only the shader's address is kept, so the shader must outlive the material.
Material::Material(const Shader& shader) : name(shader.name), shader(&shader) {}

const std::shared_ptr<Material>& Material::Default()
{
    // One instance for all callers: changing it changes everything drawn with it.
    static const auto plain = std::make_shared<Material>();
    return plain;
}

int Material::DrawOrder() const
{
    // Worked out at each call, so an unset order follows a later `SetShader`.
    return drawOrder.value_or(shader->blending == Blending::Opaque ? OPAQUE_ORDER : TRANSPARENT_ORDER);
}

void Material::CopyPropertiesFrom(const Material& other)
{
    colors = other.colors;
    floats = other.floats;
    matrices = other.matrices;
    textures = other.textures;
}

bool Material::HasProperty(std::string_view property) const
{
    // A texture slot counts even if only its offset or scale was set, so `GetTexture` may still
    // return null.
    return colors.contains(property) || floats.contains(property) || matrices.contains(property) ||
           textures.contains(property);
}

Color Material::GetColor(std::string_view property, Color fallback) const
{
    return ValueOr(colors, property, fallback);
}

void Material::SetColor(std::string_view property, Color color)
{
    colors[std::string(property)] = color;
}

float Material::GetFloat(std::string_view property, float fallback) const
{
    return ValueOr(floats, property, fallback);
}

void Material::SetFloat(std::string_view property, float value)
{
    floats[std::string(property)] = value;
}

Matrix4 Material::GetMatrix(std::string_view property) const
{
    return ValueOr(matrices, property, Matrix4(1));
}

void Material::SetMatrix(std::string_view property, const Matrix4& matrix)
{
    matrices[std::string(property)] = matrix;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const
{
    return ValueOr(textures, property).texture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture)
{
    textures[std::string(property)].texture = std::move(texture);
}

Vector2 Material::TextureOffset(std::string_view property) const
{
    return ValueOr(textures, property).offset;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset)
{
    textures[std::string(property)].offset = offset;
}

Vector2 Material::TextureScale(std::string_view property) const
{
    return ValueOr(textures, property).scale;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale)
{
    textures[std::string(property)].scale = scale;
}

} // namespace engine
