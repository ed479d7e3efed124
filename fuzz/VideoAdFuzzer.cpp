#include "AnswerServer.h"
#include "engine/base/Logger.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <cstdlib>

using namespace engine;

namespace {

/// A prepared creative plays this many frames, enough to draw its panel and move its bar.
constexpr int PLAYED_FRAMES = 3;

} // namespace

/// Whatever the video-ad service sends as a creative, the player prepares it or reports an error, and plays what it
/// prepared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static AnswerServer* const server = [] {
        Logger::SetPrinting(false);
        std::atexit([] { FrameLoop::Shutdown(); });
        return new AnswerServer();
    }();
    server->SetBody({reinterpret_cast<const char*>(data), size});

    const Ref<SceneObject> holder = SceneObject::Create("Advert");
    const Ref<VideoPlayer> player = holder->Add<VideoPlayer>();
    bool settled = false;
    player->prepareCompleted += Delegate<>::Unowned([&settled] { settled = true; });
    player->errorReceived += Delegate<std::string>::Unowned([&settled](const std::string&) { settled = true; });
    player->SetUrl(server->Url() + "/video-ads/creative/fuzzed");
    player->Prepare();
    while (!settled)
        FrameLoop::RunFrame();
    if (player->IsPrepared()) {
        player->Play();
        for (int frame = 0; frame < PLAYED_FRAMES; ++frame)
            FrameLoop::RunFrame();
    }
    holder->DestroyNow();
    return 0;
}
