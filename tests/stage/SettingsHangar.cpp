/*
 * Starts just enough of the game to show the settings and nickname pages. One installer binds the
 * signal bus and the hub's services, the other a hangar message broker. On start a routine picks
 * the region, announces the server, waits, and asks for a profile save whose callback opens the
 * main menu and the nickname window. Meanwhile the label is rewritten from the profile and the
 * settings at every update.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/EnterNickName.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/ui/pages/GUIPager.h"
#include "support/HubServices.h"

namespace {

/// The services of a run without a loading scene.
class SettingsServices : public Component, public Installer {
public:
    void Install(Container& container) override
    {
        container.Bind<SignalBus>();
        // SignalManager needs its bus before the two declarations below, because they go through
        // `Bus()`.
        SignalManager::SetBus(container.Resolve<SignalBus>());
        SignalManager::Bus()->Declare<NickNameChangedSignal>();
        SignalManager::Bus()->Declare<PageChangedSignal>();
        BindHubServices(container);
    }
};

/// As much of a start and of a hangar as the settings and the nickname page need. It shows what they have stored.
class SettingsHangar : public Component, public Installer {
public:
    void Install(Container& container) override
    {
        container.Bind<IMessageBrokerHangar>().FromInstance(std::make_shared<IMessageBrokerHangar>());
    }
    void Construct(Ref<IMessageBrokerGlobal> global, Ref<ProfileInfo> player)
    {
        broker = global;
        profile = player;
    }
    void Describe(Fields& field) override
    {
        field.Required("status", status);
        field.Method(BIND(OpenSettings));
        field.Method(BIND(OpenEnterName));
        field.Method(BIND(LeaveSettings));
    }

private:
    void OnStart() override { Enter(); }

    Routine Enter()
    {
        Http::Manager::Instance()->SetRegion(WorldRegion::Europe);
        broker->Publish(ProfileServerChoosedMessage{});
        // Either condition alone keeps the routine waiting, a frame at a time: the callback below
        // uses the pager, so data without a pager is not enough.
        while (!GameData::ServerDataReceived() || !GUIPager::HasInstance())
            co_await NextFrame();
        profile->SaveToServer(BIND(OnProfileLoaded));
    }

    void OnProfileLoaded()
    {
        // The controller exists and is marked as initialized before the message tells listeners
        // that the hangar is ready.
        Object().Add<HangarController>()->SetInitialized(true);
        broker->Publish(AfterHangarInitMessage{});
        GUIPager::ToMainMenu();
        EnterNickName::Instance()->PopUpNicknameWindow();
    }

    void OnUpdate() override
    {
        // Built anew from the getters each time, so a change needs no event to show up; a volume
        // of 0.5 reads "music 0.50".
        status->SetText(fmt::format("{}, {} gold, quality {}, music {:.2f}", profile->PlayerName(), profile->Gold(),
                                    Settings::GraphicsLevel(), Settings::MusicVolume()));
    }

    void OpenSettings()
    {
        // The page is made active first, then its first tab is chosen.
        GUIPager::SetActivePage("Settings");
        Settings::SetFirstSettingsTab();
    }
    void OpenEnterName() { GUIPager::SetActivePage(EnterNickName::PAGE_NAME); }
    void LeaveSettings()
    {
        Settings::Instance()->ResetSettings();
        GUIPager::Back();
    }

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<Label> status;
};

} // namespace

REGISTER_COMPONENT(SettingsServices);
REGISTER_COMPONENT(SettingsHangar);
