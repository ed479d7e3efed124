#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

struct Resolution {
    int width = 0;
    int height = 0;
    double refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

/// The picture that the game draws. Where its shape is not the window's, it is shown as large as fits.
/// It is 1280 x 720 until a window is opened.
namespace Screen {

/// Raised early in the first frame that has the new size.
inline Event<> resized;

int Width();
int Height();
Vector2 Size();
float Aspect();
bool IsFullscreen();

/// Both take effect at the start of the next frame. The size is limited to the display's.
void SetResolution(int width, int height, bool fullscreen);
void SetFullscreen(bool fullscreen);
/// A size or mode was asked for and takes effect at the start of the next frame.
bool IsChangePending();

/// The monitor's, or the size that the command line gave.
Resolution DisplayResolution();
std::vector<Resolution> SupportedResolutions();

/// Frames a second; 0 or less means the display's rate. It counts only while vertical sync is off.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
/// 0 is off, 1 shows a frame at every refresh of the display, 2 at every second one.
int VerticalSyncCount();
void SetVerticalSyncCount(int count);

/// Draws the scene now, at `scale` times the screen's size, into an RGB texture. Throws when nothing can be drawn.
std::shared_ptr<Texture> Capture(int scale = 1);
/// The same with an alpha channel, and without sky and background colours.
std::shared_ptr<Texture> CaptureTransparent(int scale = 1);

} // namespace Screen

} // namespace engine
