/*
 * Keeps a framebuffer with its colour and depth storage, and rebuilds it when the wanted size or
 * sample count changes. Use compares the request with size and samples, runs Release and Allocate
 * on a difference, then binds the framebuffer and sets the viewport. ResolveInto and UseColorsOnly
 * go through it as well, so Free can drop the storage between uses.
 */
#include "engine/render/gl/Target.h"

#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {

void Target::Use(glm::ivec2 newSize, int newSamples)
{
    if (newSize != size || newSamples != samples) {
        Release();
        size = newSize;
        samples = newSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (std::exchange(depthDetached, false))
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void Target::UseColorsOnly()
{
    Use(size, samples);
    // Reading a texture that is also attached gives undefined results in GL, so the depth texture
    // comes off while shaders sample it.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    depthDetached = true;
}

void Target::Allocate()
{
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (kind == Kind::Shadow) {
        depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // With the compare mode, a shadow sampler returns the outcome of a depth test. Linear
        // filtering, set here over the nearest filter from Attach, can blend neighbouring
        // outcomes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Without colours, the driver can leave out the fragment stage.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    } else {
        color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Clearing the size makes a repeated Use with the refused size count as a change, so it
        // allocates again.
        const glm::ivec2 refused = std::exchange(size, {0, 0});
        throw GraphicsError(
            fmt::format("The graphics driver cannot draw {}x{} pixels; use a smaller size.", refused.x, refused.y));
    }
}

unsigned Target::Attach(unsigned attachment, unsigned format) const
{
    GLuint id = 0;
    if (samples > 0) {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        glGenRenderbuffers(1, &id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        // The member keeps the number asked for, so a request for 8 where the driver allows 4 does
        // not rebuild the storage at each Use.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
        return id;
    }

    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, id, 0);
    return id;
}

void Target::Release()
{
    // The sample count tells which kind of name these are, so this must run before Use or Free
    // overwrites it. GL ignores zeros, such as the colour of a Shadow target.
    const GLuint attachments[] = {std::exchange(color, 0), std::exchange(depth, 0)};
    if (samples > 0)
        glDeleteRenderbuffers(2, attachments);
    else
        glDeleteTextures(2, attachments);
    glDeleteFramebuffers(1, &framebuffer);
    // The driver hands a deleted name out again, so ours must not be deleted twice.
    framebuffer = 0;
}

void Target::Free()
{
    if (!framebuffer)
        return;
    Release();
    size = {0, 0};
    samples = 0;
    depthDetached = false;
}

void Target::ResolveInto(Target& other, bool withDepth) const
{
    other.Use(size);
    // Use bound the other target for reading and drawing alike. Only the reading side moves here,
    // and the second Use moves it back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
    other.Use(size);
}

void Target::BindColor(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color);
}

void Target::BindDepth(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth);
}

} // namespace engine
