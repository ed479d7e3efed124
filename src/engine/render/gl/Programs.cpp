/*
 * Turns shader sources into linked programs, keeps one for each pair of source and variant, and
 * sets their uniforms. A pass asks Programs for a variant, which compiles it if it is new and
 * makes it current, and then sets values on the program it gets back. Setting acts on whatever
 * program is current, so that order has to be kept.
 */
#include "engine/render/gl/Programs.h"

#include "engine/render/Graphics.h"
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& prelude, const char* body)
{
    const GLuint shader = glCreateShader(stage);
    // The prelude must come first, because GLSL allows nothing but blanks and comments before
    // #version.
    const char* texts[] = {prelude.c_str(), body};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw GraphicsError(fmt::format("The graphics driver refuses a shader; try a newer one. {}", reason));
    }
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(const ProgramSource& source, unsigned variant) : id(glCreateProgram())
{
    std::string prelude = "#version 300 es\nprecision highp float;\n";
    // Variant 5 defines switches 0 and 2. Bits past the end of the list are ignored.
    for (std::size_t bit = 0; bit < source.switches.size(); ++bit)
        if (variant & (1u << bit))
            prelude += fmt::format("#define {}\n", source.switches[bit]);

    AttachStage(id, GL_VERTEX_SHADER, prelude, source.vertex);
    AttachStage(id, GL_FRAGMENT_SHADER, prelude, source.fragment);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        throw GraphicsError(fmt::format("The graphics driver cannot link a shader; try a newer one. {}", reason));
    }
}

void Program::Use() const
{
    glUseProgram(id);
}

int Program::Locate(const char* uniform)
{
    // The key is the address, not the text, so names must outlive the program, as literals do. A
    // uniform that the variant lacks is remembered as -1, which OpenGL silently ignores.
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew)
        entry->second = glGetUniformLocation(id, uniform);
    return entry->second;
}

void Program::Set(const char* uniform, int value)
{
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value)
{
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vector2 value)
{
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vector3 value)
{
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vector4 value)
{
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Color& value)
{
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Matrix4& value)
{
    Set(uniform, std::span(&value, 1));
}

void Program::Set(const char* uniform, std::span<const Vector4> values)
{
    // The span must not be empty, since its first element is read for the address.
    glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(const char* uniform, std::span<const Matrix4> values)
{
    // Columns lie one after the other in memory as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

Program& Programs::Use(const ProgramSource& source, unsigned variant)
{
    // Sources are told apart by address and must stay in place. A map does not move its entries,
    // so references given out earlier hold when variants are added. If compiling throws, no entry
    // remains.
    Program& program = compiled.try_emplace({&source, variant}, source, variant).first->second;
    program.Use();
    return program;
}

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen. They
// come from gl_VertexID, so no vertex buffer is needed.
const char* const WHOLE_SCREEN_VERTEX = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(place, 0.999999, 1.0);
})";

void DrawWholeScreen()
{
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Graphics::Statistics().CountCall(1);
}

} // namespace engine
