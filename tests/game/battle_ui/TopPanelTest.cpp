/*
 * Follows the silver shown in the top panel as two sources feed it: an event for silver picked up
 * in battle, and a broker message that carries a balance. The fixture starts the project, loads
 * the texts and spawns the panel; the test then reads the amount back from the label, thousands
 * separator included.
 */
#include "engine/content/Resources.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/widgets/Label.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/localisation/Localizer.h"
#include "support/BareBattle.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

/// The top panel of a battle whose player has 1,000 silver in his purse.
class TopPanel : public testing::Test {
protected:
    TopPanel()
    {
        Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(broker);
        Contexts::Project().Bind<CorvaneSplashScreen>().FromResource("Common/CorvaneSplashScreen");
        Contexts::Project().Bind<ProfileInfo>();
        Contexts::StartProject();
        SceneObject::Create("Localizer")->Add<Localizer>();
        EXPECT_TRUE(RunUntil(Localizer::Loaded));

        // Credited before the panel is spawned, so that the panel starts from 1,000.
        ProfileInfo::Instance()->ReplenishBalance({1000, PriceCurrency::Silver});
        battle->Join(1, 0);
        panel = Resources::Spawn("Battle/Hud/TopPanel");
        RunFrames(1);
    }

    std::string Silver() const { return std::string(panel->Find("Values/Purse/Silver/Amount")->Get<Label>()->Text()); }

    // These initialisers run before the constructor's body, which already binds the broker and
    // lets a soldier join the battle.
    const std::shared_ptr<MessageBrokerGlobal> broker = std::make_shared<MessageBrokerGlobal>();
    const Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
    Ref<SceneObject> panel;
};

TEST_F(TopPanel, SilverPickedUpIsAddedToThePurseUntilTheServerTellsANewBalance)
{
    Dispatcher::Send(EventId::MainTankAppeared);
    Dispatcher::Send(EventId::SilverAcquired, EventInfo_I(50));
    EXPECT_EQ(Silver(), "1,050") << "no money message has come yet";

    // The second number is the silver. A balance equal to the known 1,000 leaves the 50 on top,
    // while 1,200 replaces the sum and does not become 1,250.
    broker->Publish(ProfileMoneyChangeMessage{0, 1000});
    EXPECT_EQ(Silver(), "1,050") << "the same balance again";
    broker->Publish(ProfileMoneyChangeMessage{0, 1200});
    EXPECT_EQ(Silver(), "1,200") << "a new balance holds the battle's earnings";
}

} // namespace
