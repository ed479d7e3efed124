/*
 * Opens the support route on a click and keeps a badge with the unread count. The count is taken
 * from the profile both when the hangar has started and when the profile has loaded from the
 * server, so either may come first. While it is above zero, a repeating call plays the badge's
 * tween.
 */
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/ui/tweens/TweenBase.h"

/// Opens the support page of the game's site, and counts the answers that wait there unread.
class SupportButton : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
    {
        broker = globalBroker;
        profile = profileInfo;
    }

    void Describe(Fields& field) override
    {
        field.Required("lblUnreadCounter", lblUnreadCounter);
        field("unreadCounterTweenBase", unreadCounterTweenBase);
        field.Required("unreadCounterObject", unreadCounterObject);
    }

private:
    static constexpr float ATTENTION_PERIOD = 3;

    void OnWake() override
    {
        broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(ShowUnreadMessages));
        broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(ShowUnreadMessages));
        Object().Get<Touchable>()->clicked += {this, [] { Http::Manager::OpenURL(Http::Manager::ROUTE_SUPPORT); }};
        // Matches the initial unreadMessages of 0: a first message with nothing unread returns
        // early and leaves the badge as it is set here.
        unreadCounterObject->SetActive(false);
        lblUnreadCounter->SetText("0");
    }

    void ShowUnreadMessages()
    {
        // The new count is stored and compared with the old one, so an unchanged count leaves the
        // running repeat undisturbed.
        if (std::exchange(unreadMessages, profile->unreadMessages) == profile->unreadMessages)
            return;

        lblUnreadCounter->SetText(std::to_string(unreadMessages));
        unreadCounterObject->SetActive(unreadMessages > 0);
        // The previous repeat has to go first, or a count that rises from 2 to 5 would leave two
        // of them running.
        CancelAllCalls();
        if (unreadMessages > 0)
            CallRepeating(0, ATTENTION_PERIOD, BIND(DrawAttention));
    }

    void DrawAttention()
    {
        if (unreadCounterTweenBase && unreadCounterTweenBase->IsActiveAndEnabled())
            unreadCounterTweenBase->Play();
    }

    Ref<Label> lblUnreadCounter;
    Ref<TweenBase> unreadCounterTweenBase;
    Ref<SceneObject> unreadCounterObject;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    int unreadMessages = 0;
};

REGISTER_COMPONENT(SupportButton);
