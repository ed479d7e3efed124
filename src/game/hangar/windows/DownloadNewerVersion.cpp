/*
 * Decides whether the player must hear of a newer version, and runs the window that tells him. The
 * hangar's start and the message of a required update both lead to ShowUpdateGameWindow, which
 * checks the profile, fills the window and opens its page. A change of language only refills it.
 * Its three buttons lead to the store, back to the main menu or out of the game.
 */
#include "game/hangar/windows/DownloadNewerVersion.h"

#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/startup/notices/QuitQuestion.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(DownloadNewerVersion);

using enum PlaySoundMessage::ButtonSounds;

bool DownloadNewerVersion::IsNeededToShowUpdateGameWindow()
{
    // Being static, this takes the profile from the singleton and not from the injected field. An
    // absent version counts as an empty one, so without an important update it opens nothing.
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return !SocialSettings::IsWebPlatform() && (profile->importantUpdate || !profile->version.value_or("").empty());
}

void DownloadNewerVersion::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void DownloadNewerVersion::Describe(Fields& field)
{
    field.Required("btnBack", btnBack);
    field.Required("btnQuitGame", btnQuitGame);
    field.Required("lblDescription", lblDescription);
    field("lblDescription_GameNameColor", gameNameColor);
    field("lblDescriptionColor", textColor);
    // These three handlers are offered to the layout by name; no code here calls them.
    field.Method(BIND(RedirectToPlayMarket));
    field.Method(BIND(ClosePopUpWindow));
    field.Method(BIND(QuitGame));
}

void DownloadNewerVersion::OnWake()
{
    broker->Receive<GameUpdateRequiredMessage>().Subscribe(BIND(ShowUpdateGameWindow));
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(ShowUpdateGameWindow));
    // The text is composed in code with its colours, so a new language needs another Fill.
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(Fill));
}

void DownloadNewerVersion::ShowUpdateGameWindow()
{
    if (!IsNeededToShowUpdateGameWindow())
        return;
    Fill();
    GUIPager::SetActivePage("UpdateGame", true, true);
}

void DownloadNewerVersion::Fill()
{
    lblDescription->SetText(GameNameText("lblNewVersionUpdate", textColor, gameNameColor));
    // Just one of the two buttons shows: back for an ordinary update, quit for an important one.
    btnBack->SetActive(!profile->importantUpdate);
    btnQuitGame->SetActive(profile->importantUpdate);
}

void DownloadNewerVersion::RedirectToPlayMarket()
{
    broker->Publish(PlaySoundMessage{Common});
    Browser::OpenStorePage(profile->marketURL);
    // The game quits after the store page is opened, with the answer Yes already given.
    HangarController::Instance()->QuitGame(MessageBox::Answer::Yes);
}

void DownloadNewerVersion::ClosePopUpWindow()
{
    broker->Publish(PlaySoundMessage{Back});
    GUIPager::ToMainMenu();
}

void DownloadNewerVersion::QuitGame()
{
    broker->Publish(PlaySoundMessage{Common});
    HangarController::Instance()->QuitGame(MessageBox::Answer::Yes);
}
