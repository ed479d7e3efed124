/*
 * Binds a message broker and the localizer, then waits in a routine for the texts before it spawns
 * the gallery and asks a question over it.
 */
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/layout/InteractiveSpriteGroup.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

/// Brings up the gallery of the game's widgets, and a question, once there are texts.
class PagesGallery : public Component, public Installer {
    void Install(Container& container) override
    {
        container.Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<IMessageBrokerGlobal>());
        container.Bind<Localizer>();
    }

    void OnStart() override { Show(); }

    Routine Show()
    {
        co_await Until(Localizer::Loaded);
        // The spawned gallery must hold a sprite group, as the result of the search is used
        // unchecked.
        Resources::Spawn("PagesGallery")->GetInChildren<InteractiveSpriteGroup>()->UpdateVisibleSpritesCount(4);
        // The routine does not wait for the answer: it ends here, and the callback logs the choice
        // when it comes.
        MessageBox::Show(MessageBox::Type::Question, "Leave the squad and go into battle alone?",
                         [](MessageBox::Answer answer) { Logger::Info(Format("Answered {0}", answer)); });
    }
};

REGISTER_COMPONENT(PagesGallery);
