/*
 * Serves one small picture from a local web server on a thread of its own and checks that web
 * pictures are requested once, kept on disk, and not shown when something else has been asked for
 * since. Ask spawns a widget and starts its download, and Shows runs frames until the widget has a
 * texture. The size of a texture tells which picture it is: the served one is 16 wide, the one put
 * in the cache by hand 4. The last test checks that a picture from the resources is let go while
 * hidden.
 */
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/content/Resources.h"
#include "engine/device/Folders.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "game/media/pictures/SpriteFromResources.h"
#include "game/media/pictures/SpriteFromUrl.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

/// A web server with one picture.
class WebPictures : public testing::Test {
protected:
    WebPictures()
    {
        // Each connection ends after one request, so no idle one holds up the server's end.
        site.set_keep_alive_max_count(1);
        site.Get("/kit.png", [this](const httplib::Request&, httplib::Response& reply) {
            ++requests;
            reply.set_content(png, "image/png");
        });
        // The port is bound before the thread starts, so the address is already final here.
        url = fmt::format("http://127.0.0.1:{}/kit.png", site.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { site.listen_after_bind(); });
        // The destructor's stop has to meet a running server, or the join after it could wait for
        // a thread that nobody stops.
        while (!site.is_running())
            std::this_thread::yield();
    }

    ~WebPictures() override
    {
        site.stop();
        thread.join();
    }

    static Ref<SceneObject> Ask(const std::string& address)
    {
        const Ref<SceneObject> picture = Resources::Spawn("Widgets/WebPicture");
        picture->Get<SpriteFromUrl>()->Download(address);
        return picture;
    }

    /// The game's clock does not wait for this server, so the limit is generous.
    static bool Shows(const Ref<SceneObject>& picture)
    {
        return RunUntil([sprite = picture->Get<Sprite>()] { return sprite->GetTexture() != nullptr; }, 36000);
    }

    ConnectedGame game;
    const std::string png = Texture(16, 8).EncodePng();
    // Atomic because the server's threads count while the test's thread reads.
    std::atomic<int> requests = 0;
    std::string url;
    httplib::Server site;
    std::thread thread;
};

TEST_F(WebPictures, AreRequestedOnceUnlessTheirFileWasCutShort)
{
    // Both ask before the picture has arrived, so they have to share one request.
    const Ref<SceneObject> first = Ask(url);
    const Ref<SceneObject> second = Ask(url);
    ASSERT_TRUE(Shows(first) && Shows(second));
    // With both widgets gone, the third picture cannot simply borrow the texture of one that is
    // still shown.
    first->DestroyNow();
    second->DestroyNow();

    const Ref<SceneObject> later = Ask(url);
    // No frame has run since the widget asked, so a stored picture has to be there at once.
    EXPECT_EQ(later->Get<Sprite>()->GetTexture()->Width(), 16);
    EXPECT_EQ(requests, 1);
    later->DestroyNow();

    const auto file = Folders::Cache() / "images" / (Digest::Md5(url) + ".png");
    const std::string stored = Files::Read(file);
    // Half a file stands for a download that was cut short. It must be noticed, requested again
    // and replaced by the whole one.
    Files::Write(file, stored.substr(0, stored.size() / 2));
    ASSERT_TRUE(Shows(Ask(url)));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(Files::Read(file), stored);
}

TEST_F(WebPictures, ALateOneDoesNotReplaceThePictureAskedForSince)
{
    const std::string stored = url + "?stored";
    // The cache names its files by the MD5 of the address, so this address counts as downloaded
    // already and is not asked of the server.
    Files::Write(Folders::Cache() / "images" / (Digest::Md5(stored) + ".png"), Texture(4, 4).EncodePng());
    const Ref<SceneObject> downloader = Ask(url);
    const Ref<SceneObject> changed = Ask(url);
    changed->Get<SpriteFromUrl>()->Download(stored);
    // This widget serves as the signal that the shared download is over. The two seconds after it
    // give the late picture time to do its damage.
    ASSERT_TRUE(Shows(downloader));
    RunSeconds(2);
    EXPECT_EQ(changed->Get<Sprite>()->GetTexture()->Width(), 4);
}

TEST_F(WebPictures, NeedAWebAddress)
{
    for (const std::string address : {"ftp://host/kit.png", "/kit.png", "http://", "file:///etc/passwd"}) {
        Ask(address);
        EXPECT_TRUE(game.log.Has("SpriteFromUrl: incorrect url!" + address));
    }
}

TEST(SpriteFromResources, HoldsItsPictureOnlyWhileItShows)
{
    const Ref<SceneObject> picture = Resources::Spawn("Widgets/ResourcePicture");
    const Ref<Sprite> sprite = picture->Get<Sprite>();
    picture->Get<SpriteFromResources>()->SetTexture("Textures/Grain");
    RunFrames(3);
    // A strong reference would keep the texture alive and hide whether the sprite has let it go.
    const std::weak_ptr<Texture> grain = sprite->GetTexture();
    EXPECT_EQ(grain.lock()->name, "Grain");

    picture->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(grain.expired());
    // While hidden the sprite shows a white pixel instead, and the picture is loaded again when
    // the widget is switched on.
    EXPECT_EQ(sprite->GetTexture()->PixelAt(0, 0), WHITE_PIXEL);

    picture->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(sprite->GetTexture()->name, "Grain");
}

} // namespace
