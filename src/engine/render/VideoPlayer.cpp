/*
 * Plays a "video" that is a small JSON description: the downloaded size, frame count, rate and
 * title become a drawn panel with a progress bar. Prepare starts the download, and Download checks
 * the answer, makes the texture, draws a first picture and raises prepareCompleted. Play works
 * only after that; OnUpdate then turns the time played into a frame number and has DrawFrame move
 * the bar. `prepared` and `playing` gate these steps, and SetUrl and Fail clear both, so a new
 * Prepare has to follow.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/async/Task.h"
#include "engine/base/Text.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int DOWNLOAD_SECONDS = 30;
constexpr int MAX_FRAMES = 1 << 20;
constexpr double MAX_FPS = 240;

const Pixel BACKGROUND{16, 20, 26, 255};
const Pixel PANEL{30, 36, 46, 255};
const Pixel ACCENT{240, 176, 40, 255};
const Pixel TEXT{235, 238, 242, 255};
const Pixel TRACK{60, 68, 80, 255};

void FillRect(Texture& texture, int left, int bottom, int right, int top, Pixel pixel)
{
    // WriteBlock throws on anything outside the texture, so rectangles are cut to it first, and
    // one with nothing left is dropped.
    left = std::clamp(left, 0, texture.Width());
    right = std::clamp(right, 0, texture.Width());
    bottom = std::clamp(bottom, 0, texture.Height());
    top = std::clamp(top, 0, texture.Height());
    if (left >= right || bottom >= top)
        return;
    const std::vector<Pixel> block(static_cast<size_t>(right - left) * static_cast<size_t>(top - bottom), pixel);
    texture.WriteBlock(left, bottom, right - left, top - bottom, block);
}

Pixel Blend(Pixel under, Pixel over, std::uint8_t coverage)
{
    // The bytes are widened to int, so the sum cannot overflow: 30 under 235 at coverage 128 gives
    // 33890 / 255, cut to 132.
    const auto mix = [coverage](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * (255 - coverage) + b * coverage) / 255);
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
}

/// One line centred on `middle`, its baseline at `baseline`; cut where it leaves the texture.
void DrawLine(Texture& texture, std::string_view text, float pixelSize, int middle, int baseline, Pixel color)
{
    const Font& font = *Theme::FontNamed("heading");
    const std::u32string characters = Text::Decode(text);
    // The whole line is measured before anything is drawn, because the pen's start depends on its
    // width.
    float width = 0;
    for (const char32_t character : characters)
        width += font.GlyphFor(character).advance * pixelSize;

    float pen = static_cast<float>(middle) - width / 2;
    for (const char32_t character : characters) {
        const Glyph& glyph = font.GlyphFor(character);
        if (glyph.face && !glyph.isBlank) {
            // The pen's fraction goes into the rasterised shape and its whole part into `left`, so
            // letters are not spaced by whole pixels alone.
            const GlyphBitmap bitmap = Font::Rasterize(glyph, pixelSize, pen - std::floor(pen));
            const int left = static_cast<int>(std::floor(pen)) + bitmap.offset.x;
            const int bottom = baseline + bitmap.offset.y;
            for (int y = 0; y < bitmap.size.y; ++y) {
                for (int x = 0; x < bitmap.size.x; ++x) {
                    const int px = left + x, py = bottom + y;
                    const std::uint8_t coverage = bitmap.coverage[static_cast<size_t>(y) * bitmap.size.x + x];
                    if (coverage && px >= 0 && py >= 0 && px < texture.Width() && py < texture.Height())
                        texture.SetPixel(px, py, Blend(texture.PixelAt(px, py), color, coverage));
                }
            }
        }
        pen += glyph.advance * pixelSize;
    }
}

} // namespace

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Fields& field)
{
    field("url", url);
    field("isLooping", isLooping);
    field("playOnAwake", playOnAwake);
    field("target", target);
}

void VideoPlayer::SetUrl(std::string value)
{
    if (download)
        download->Cancel();
    download = nullptr;
    url = std::move(value);
    // The texture is left alone, so the last picture stays visible until a new one is prepared.
    prepared = playing = false;
    frame = -1;
    played = 0;
}

void VideoPlayer::Prepare()
{
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return Fail(fmt::format("VideoPlayer plays only http and https addresses, not '{}'", url));
    if (download)
        download->Cancel();
    download = WebRequest::Get(url);
    download->SetTimeout(DOWNLOAD_SECONDS);
    Download(download);
}

Task<> VideoPlayer::Download(std::shared_ptr<WebRequest> request)
{
    co_await request->Send();
    // SetUrl or another Prepare during the wait has replaced `download`, and this answer is stale.
    // The coroutine's own pointer keeps the request alive, so no newer one can have its address.
    if (request != download)
        co_return;
    download = nullptr;

    const WebAnswer& answer = request->Answer();
    if (!answer.Succeeded())
        co_return Fail(fmt::format("VideoPlayer cannot download '{}': {}", request->Url(), answer.error));
    // What is not a dictionary has no keys, so it fails below like a creative that lacks them.
    const Value creative = Json::Parse(answer.body).value_or(Value());
    // Missing, non-numeric and out-of-range values all come back as 0, which the single test below
    // refuses.
    const auto whole = [&](std::string_view key, long most) {
        const std::optional<long> number = creative[key].ToLong();
        return number && *number >= 1 && *number <= most ? *number : 0;
    };
    width = static_cast<int>(whole("width", Texture::MAX_SIDE));
    height = static_cast<int>(whole("height", Texture::MAX_SIDE));
    frameCount = whole("frames", MAX_FRAMES);
    fps = creative["fps"].DoubleOr(0);
    // Written as a negated range, the test on fps refuses NaN as well.
    if (!width || !height || !frameCount || !(fps > 0 && fps <= MAX_FPS) || !creative["title"].IsText())
        co_return Fail(fmt::format("VideoPlayer: '{}' is no creative", request->Url()));

    title = creative["title"].AsText();
    texture = std::make_shared<Texture>(width, height, TextureFormat::Rgb);
    texture->name = "VideoPlayer";
    isPanelDrawn = false;
    frame = -1;
    played = 0;
    // Set before the event, so that a handler can call Play at once. The Play below then does
    // nothing, as it does when a handler has set another address.
    prepared = true;
    DrawFrame();
    if (target)
        target->SetTexture(texture);
    prepareCompleted();
    if (playOnAwake)
        Play();
}

void VideoPlayer::Fail(const std::string& message)
{
    prepared = playing = false;
    errorReceived(message);
}

void VideoPlayer::Play()
{
    if (!prepared || playing)
        return;
    // ReleaseTargetTexture may have dropped the texture. The new one is black and needs its panel
    // again, hence the flag.
    if (!texture) {
        texture = std::make_shared<Texture>(width, height, TextureFormat::Rgb);
        isPanelDrawn = false;
        if (target)
            target->SetTexture(texture);
    }
    playing = true;
    started();
}

void VideoPlayer::Stop()
{
    playing = false;
    // Frame -1 differs from any frame reached, so the first update after the next Play draws.
    frame = -1;
    played = 0;
}

void VideoPlayer::ReleaseTargetTexture()
{
    // A picture that someone else has given the target stays. Playing goes on without a texture,
    // and DrawFrame then does nothing.
    if (target && target->GetTexture() == texture)
        target->SetTexture(nullptr);
    texture = nullptr;
}

void VideoPlayer::SetDirectAudioVolume(int track, float value)
{
    if (track == 0)
        volume = std::clamp(value, 0.0f, 1.0f);
}

void VideoPlayer::OnUpdate()
{
    if (!playing)
        return;
    played += Time::Delta();
    // With 48 frames at 24 a second, 1 second reaches frame 24 and 2 seconds reach 48, which means
    // the end and is drawn as frame 47. After a long update the frames between are skipped.
    const long reached = std::min(static_cast<long>(played * fps), frameCount);
    if (reached != frame) {
        frame = std::min(reached, frameCount - 1);
        DrawFrame();
    }
    if (reached < frameCount)
        return;

    if (isLooping) {
        // Time beyond the end is dropped, so each round starts at exactly 0.
        played = 0;
        frame = -1;
    } else {
        playing = false;
    }
    // Raised last, when the state is settled, so that a handler may call Play or Stop.
    loopPointReached();
}

void VideoPlayer::OnDestroy()
{
    if (download)
        download->Cancel();
}

void VideoPlayer::DrawFrame()
{
    if (!texture)
        return;
    Texture& picture = *texture;
    const int w = picture.Width(), h = picture.Height();
    const int margin = h / 12;
    // All sizes follow the texture's: at 600 x 600 the margin is 50 and the bar runs from 100 to
    // 500, from row 100 to 120.
    const int barLeft = margin * 2, barRight = w - margin * 2, barBottom = margin * 2, barTop = margin * 2 + h / 30;
    // Counts the present frame as done: frame 23 of 48 gives 0.5, the last one a full bar. Before
    // playing, frame -1 counts as frame 0.
    const double share =
        frameCount > 0 ? static_cast<double>(std::max(frame, 0L) + 1) / static_cast<double>(frameCount) : 0;
    // Only the bar moves, and a frame's text costs more than the rest of it.
    if (!isPanelDrawn) {
        DrawPanel(picture);
        isPanelDrawn = true;
    }
    // The whole track is repainted first, or the bar could not shrink when a loop starts over.
    FillRect(picture, barLeft, barBottom, barRight, barTop, TRACK);
    FillRect(picture, barLeft, barBottom, barLeft + static_cast<int>((barRight - barLeft) * share), barTop, ACCENT);
}

void VideoPlayer::DrawPanel(Texture& picture) const
{
    const int w = picture.Width(), h = picture.Height();
    // Painted from back to front, each step over the one before; Fill also clears what an earlier
    // picture left.
    picture.Fill(BACKGROUND);
    const int margin = h / 12;
    FillRect(picture, margin, margin, w - margin, h - margin, PANEL);
    FillRect(picture, w / 2 - w / 10, h - margin - h / 60, w / 2 + w / 10, h - margin, ACCENT);

    const float captionSize = static_cast<float>(h) / 9;
    DrawLine(picture, caption, captionSize, w / 2, h * 2 / 3, ACCENT);
    DrawLine(picture, title, static_cast<float>(h) / 16, w / 2, h / 2 - h / 16, TEXT);
}

} // namespace engine
