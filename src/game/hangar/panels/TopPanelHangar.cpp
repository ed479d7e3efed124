/*
 * Shows the player's picture after a delay that starts on waking, and again when the social
 * platform becomes known and when the hangar has been set up. An attempt made without a social
 * service ends quietly, and the later messages bring further attempts. The broker and the avatar
 * must be in place before OnWake, which uses the one at once and the other after the delay.
 */
#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/social/SocialSettings.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/models/Player.h"

/// Shows the player's picture in the hangar's top panel, once his social network has had time to answer.
class TopPanelHangar : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }
    void Describe(Fields& field) override { field.Required("avatar", avatar); }

private:
    static constexpr float AVATAR_DELAY = 3;

    void OnWake() override
    {
        broker->Receive<AfterSocialPlatformDefinedMessage>().Subscribe(BIND(ScheduleAvatar));
        broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(ScheduleAvatar));
        ScheduleAvatar();
    }

    void ScheduleAvatar() { CallAfter(AVATAR_DELAY, BIND(ShowAvatar)); }

    void ShowAvatar()
    {
        using namespace Tanks::Models;
        const Ref<ISocialService> service = SocialSettings::GetSocialService();
        if (!service)
            return;

        // A Player made of platform and uid alone comes first, so the panel need not wait for the
        // service's own. That one, if present, replaces it.
        Show(std::make_shared<Player>(Social{.platform = SocialSettings::Platform(), .uid = service->Uid()}));
        if (const std::shared_ptr<Player> player = service->Player())
            Show(player);
    }

    void Show(std::shared_ptr<Tanks::Models::Player> player)
    {
        avatar->Init(std::move(player));
        avatar->DownloadAvatar(0);
    }

    Ref<Avatar> avatar;

    Ref<IMessageBrokerGlobal> broker;
};

REGISTER_COMPONENT(TopPanelHangar);
