/*
 * Covers how avatar requests get their cells and how an avatar's marks depend on whose it is. The
 * request tests ask through a helper that logs the answers as they arrive, and run frames only
 * where a download has to end.
 */
#include "engine/content/Resources.h"
#include "game/server/ProfileInfo.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/avatars/Registry.h"
#include "game/social/models/Player.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

struct Asker : Tracked {
    void Ask(const std::string& uid)
    {
        const auto note = [this](bool success, const std::shared_ptr<Avatars::AvatarRecord>& record) {
            answers.emplace_back(success, record ? record->index : -1);
        };
        Avatars::Registry::Instance()->GetAvatar(SocialPlatform::Vkontakte, uid, {this, note});
    }

    std::vector<std::pair<bool, int>> answers;
};

using Answers = decltype(Asker::answers);

} // namespace

TEST(Avatars, RequestsForOneUserShareACellUntilItsDownloadFails)
{
    ConnectedGame game;
    Asker asker;

    asker.Ask("7");
    asker.Ask("7");
    // The failure needs frames to arrive. Until then the second request shares cell 0 with the
    // first; the third comes after it and gets cell 1.
    RunFrames(30);
    asker.Ask("7");
    RunFrames(30);

    EXPECT_EQ(asker.answers, (Answers{{false, 0}, {false, 0}, {false, 1}}));
}

TEST(Avatars, AFullAtlasRefusesAtOnce)
{
    ConnectedGame game;
    Asker asker;

    // No frames run here, so accepted requests stay unanswered and the single answer, without a
    // record, is the refusal.
    for (int user = 0; user < 530; ++user)
        asker.Ask(std::to_string(user));

    EXPECT_EQ(asker.answers, (Answers{{false, -1}}));
}

TEST(Avatars, OwnMarksFollowTheVipAccountAndAStrangersHisRecord)
{
    ConnectedGame game;
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    const Ref<SceneObject> view = Resources::Spawn("Widgets/Avatar");
    const auto shown = [&] { return static_cast<int>(view->GetInChildren<PlayerStateVisualizer>()->PlayerState()); };
    EXPECT_EQ(shown(), 0) << "there is no player yet";

    const auto player = std::make_shared<Tanks::Models::Player>();
    player->id = profile->profileId;
    view->Get<Avatar>()->Init(player);
    EXPECT_EQ(shown(), 5);
    // The mark changes without another Init.
    profile->SetIsPlayerVIP(true);
    EXPECT_EQ(shown(), 21);

    // The profile stays VIP, but the new id no longer matches it.
    ++player->id;
    view->Get<Avatar>()->Init(player);
    EXPECT_EQ(shown(), 1) << "never seen, so neither online nor offline";
}
