#include "game/rewards/quests/daily/QuestButton.h"

#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/quests/daily/QuestManager.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(QuestButton);

void QuestButton::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void QuestButton::OnStart()
{
    Object().Get<Touchable>()->clicked += BIND(OnClick);
}

/// The pager builds the page again as it opens. The marks of seen tasks come after, so the badge drops them at the
/// next build.
void QuestButton::OnClick(Ref<Touchable>)
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::SetActivePage("Quests", true, true, GUIPager::NO_VOICE);
    if (const Ref<QuestManager> manager = QuestManager::Instance()) {
        manager->AnimateProgressForAllQuests();
        manager->PushToPreferences();
    }
}
