#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <map>
#include <span>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The GLSL of a family of programs. Bit n of a variant defines the macro `switches[n]`.
struct ProgramSource {
    std::span<const char* const> switches;
    const char* vertex;
    const char* fragment;
};

/// One compiled variant. Uniforms are named by string literals; setting one that the variant lacks does nothing.
class Program {
public:
    /// Throws `GraphicsError` when the driver refuses it.
    Program(const ProgramSource& source, unsigned variant);

    void Use() const;
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Vector4 value);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const Matrix4& value);
    void Set(const char* uniform, std::span<const Vector4> values);
    void Set(const char* uniform, std::span<const Matrix4> values);

private:
    int Locate(const char* uniform);

    unsigned id;
    std::unordered_map<const char*, int> locations;
};

/// Compiles each variant when it is first needed: a software driver pays for every instruction that a pixel runs.
class Programs {
public:
    Program& Use(const ProgramSource& source, unsigned variant = 0);

private:
    std::map<std::pair<const ProgramSource*, unsigned>, Program> compiled;
};

/// The vertex stage of programs that cover the screen. It hands on `place`, from -1 to 1, and lies on the far plane.
extern const char* const WHOLE_SCREEN_VERTEX;
void DrawWholeScreen();

inline Vector3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

} // namespace engine
