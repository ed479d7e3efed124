/*
 * Leads from the server's messages to the account's pages. ServerDataReceivedMessage starts a
 * profile request through SaveToServer, whose callback hides the splash screen with its waiting
 * indicator and goes to the main menu. ApplyLoadedDataMessage has its own path and only logs the
 * player's name and silver.
 */
#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/account/FeedbackForm.h"
#include "game/server/account/GameAccount.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/pages/GUIPager.h"

namespace {

/// Loads the profile once the options are there, and then offers the account's two pages as a main menu would.
class AccountDesk : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker)
    {
        broker->Receive<ServerDataReceivedMessage>().Subscribe(BIND(LoadProfile));
        broker->Receive<ApplyLoadedDataMessage>().Subscribe(BIND(LogPlayer));
    }

    // Offers just the two page openers as methods to call from outside; the other steps run from
    // the messages and the callback.
    void Describe(Fields& field) override
    {
        field.Method(BIND(OpenAccount));
        field.Method(BIND(OpenFeedback));
    }

private:
    void LoadProfile() { ProfileInfo::Instance()->SaveToServer(BIND(OpenMenu)); }
    void OpenAccount() { GUIPager::SetActivePage(GameAccount::PAGE_NAME); }
    void OpenFeedback() { FeedbackForm::Instance()->Show(); }

    void LogPlayer()
    {
        const Ref<ProfileInfo> profile = ProfileInfo::Instance();
        Logger::Info(fmt::format("Playing as {} with {} silver", profile->PlayerName(), profile->Silver()));
    }

    void OpenMenu()
    {
        CorvaneSplashScreen::Instance()->SetActive(false);
        CorvaneSplashScreen::Instance()->SetActiveWaitingIndicator(false);
        GUIPager::ToMainMenu();
    }
};

REGISTER_COMPONENT(AccountDesk);

} // namespace
