/*
 * Paints a frame into an off-screen picture, which is then stretched into the window or read back
 * to memory. For each camera the shadows are drawn first, then the scene, either straight into the
 * picture or by way of a multisampled target and one that the post effects read. The overlay goes
 * over all cameras. Showing and reading use what the last painting left in the picture, so
 * painting has to come first.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/gl/PostPass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Clearing obeys the depth mask, which blended draws leave off; unless it is switched on first,
// old depths would survive.
void Clear(const Color& color, GLbitfield buffers)
{
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

/// Blending over a transparent picture leaves its colours multiplied by their alpha.
void DivideByAlpha(Pixel& pixel)
{
    if (pixel.a == 0)
        return;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Additive light can leave a
    // channel above its alpha, hence the limit of 255.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
}

} // namespace

void Painter::Paint(glm::ivec2 size, bool transparent)
{
    Graphics::Statistics() = {};
    store.Sweep();
    staticBatches.Refresh();
    glDepthFunc(GL_LEQUAL);

    const std::vector<Camera*> cameras = Camera::All();
    picture.Use(size);
    // A first camera with a backdrop clears the colours itself in PaintScene. Without one, the
    // colours of the last frame would show through.
    if (cameras.empty() || cameras.front()->backdrop == Backdrop::None || transparent)
        Clear({0, 0, 0, transparent ? 0.0f : 1.0f}, GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : cameras)
        PaintCamera(*camera, size, transparent);
    PaintOverlay(size);
    meshPass.EndFrame();
}

void Painter::PaintOverlay(glm::ivec2 size)
{
    if (!ScreenOverlay::HasPainter())
        return;
    const Matrix4 projection = glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y, -1.f, 1.f);
    overlay.BeginFlat(projection);
    ScreenOverlay::Paint(overlay);
    overlay.Finish();
    if (!overlay.Calls().empty()) {
        // A camera may have ended by resolving the multisampled target, so the picture is made the
        // target again.
        picture.Use(size);
        quadPass.Draw(overlay, projection, size, false);
    }
}

void Painter::PaintCamera(const Camera& camera, glm::ivec2 size, bool transparent)
{
    const View view(camera, staticBatches, quads);
    meshPass.DrawShadows(view);

    // Only a camera that fills the picture can draw elsewhere first. The interface is smooth without samples.
    const bool fillsPicture = camera.backdrop != Backdrop::None && !camera.orthographic;
    const int samples = fillsPicture ? std::max(0, Graphics::Current().antiAliasing) : 0;
    const bool hasEffects = fillsPicture && view.HasPostEffects();
    // Effects that only add light are laid over the picture, without a copy of every pixel.
    const bool addsLight = hasEffects && PostEffectsOnlyAddLight(view);

    // With samples and shafts alone the way is multisampled, picture, light added on top. With
    // occlusion and no samples it is beforeEffects, then picture.
    Target& resolved = hasEffects && !addsLight ? beforeEffects : picture;
    (samples > 0 ? multisampled : resolved).Use(size, samples);
    PaintScene(view, size, transparent);
    if (samples > 0)
        multisampled.ResolveInto(resolved, hasEffects);
    if (addsLight) {
        AddPostEffects(programs, view, picture);
    } else if (hasEffects) {
        picture.Use(size);
        DrawPostEffects(programs, view, beforeEffects);
    }
}

void Painter::PaintScene(const View& view, glm::ivec2 size, bool transparent)
{
    const Camera& camera = view.camera;
    // A camera without a backdrop clears depths only: it draws over the earlier cameras' colours
    // and is not hidden by their meshes.
    Clear(transparent ? Color{0, 0, 0, 0} : camera.background,
          GL_DEPTH_BUFFER_BIT | (camera.backdrop == Backdrop::None ? 0 : GL_COLOR_BUFFER_BIT));

    // The order matters: the sky fills what the opaque meshes left free, and transparent ones must
    // find it already there to blend with.
    meshPass.Draw(view, view.opaque);
    if (camera.backdrop == Backdrop::Sky && view.lighting.sky && !transparent)
        skyPass.Draw(view);
    meshPass.Draw(view, view.transparent);
    quadPass.Draw(quads, view.viewProjection, size, !view.opaque.empty());
}

void Painter::Show(glm::ivec2 corner, glm::ivec2 size) const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    // This clears the whole window, so it must come before the copy; what the rectangle does not
    // cover stays black.
    Clear({0, 0, 0, 1}, GL_COLOR_BUFFER_BIT);
    const glm::ivec2 painted = picture.Size();
    glBlitFramebuffer(0, 0, painted.x, painted.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, painted == size ? GL_NEAREST : GL_LINEAR);
}

Texture Painter::Read(TextureFormat format) const
{
    const glm::ivec2 size = picture.Size();
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Opaque pixels pass through unchanged, since c * 255 / 255 is c.
    if (format == TextureFormat::Rgba)
        std::ranges::for_each(pixels, DivideByAlpha);
    return {size.x, size.y, format, std::move(pixels)};
}

} // namespace engine
