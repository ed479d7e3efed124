#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentNode;
class Texture;

/// A shader and values for its properties. It also keeps properties that the shader does not use.
/// Copy one with its copy constructor.
class Material {
public:
    static constexpr int OPAQUE_ORDER = 2000;
    static constexpr int TRANSPARENT_ORDER = 3000;

    explicit Material(const Shader& shader = Shader::Standard());

    static std::shared_ptr<Material> FromContent(const ContentNode& node);

    /// Plain white and lit: what a renderer without a material is drawn with.
    static const std::shared_ptr<Material>& Default();

    const Shader& GetShader() const { return *shader; }
    void SetShader(const Shader& newShader) { shader = &newShader; }

    /// Lower orders are drawn first. Until it is set it follows the shader's blending.
    int DrawOrder() const;
    void SetDrawOrder(int order) { drawOrder = order; }

    /// Replaces all properties with those of `other`; name and shader stay.
    void CopyPropertiesFrom(const Material& other);
    bool HasProperty(std::string_view property) const;

    Color GetColor(std::string_view property, Color fallback = {1, 1, 1, 1}) const;
    void SetColor(std::string_view property, Color color);
    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetFloat(std::string_view property, float value);
    Matrix4 GetMatrix(std::string_view property) const;
    void SetMatrix(std::string_view property, const Matrix4& matrix);

    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vector2 TextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 TextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    std::string name;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    const Shader* shader;
    std::optional<int> drawOrder;
    Properties<Color> colors;
    Properties<float> floats;
    Properties<Matrix4> matrices;
    Properties<TextureSlot> textures;
};

} // namespace engine
