/*
 * Sends the player's choice to the server and leaves the page once it is accepted. `Submit` and
 * `EnterNickLater` both pass through `Press`, which locks the two buttons until the matching
 * answer handler unlocks them. An accepted answer ends in `Finish`, which opens the main menu,
 * publishes the outcome and fires the tutorial's signal. A refusal leaves the page open for
 * another try.
 */
#include "game/server/settings/EnterNickName.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextField.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/ui/pages/GUIPager.h"

#include <stdexcept>
#include <utility>

REGISTER_COMPONENT(EnterNickName);

void EnterNickName::Describe(Fields& field)
{
    HangarPage::Describe(field);
    field.Required("thisUiItem", thisUiItem);
    field.Required("nickChangePrice", nickChangePrice);
    field.Required("nickChangeCurrencySprite", nickChangeCurrencySprite);
    field.Method(BIND(Submit));
    field.Method(BIND(EnterNickLater));
}

void EnterNickName::Create()
{
    instance = this;
}

void EnterNickName::DestroyPage()
{
    // A newer page may have registered itself already, and its reference must survive the end of
    // this one.
    if (instance.Get() == this)
        instance = nullptr;
}

void EnterNickName::Init()
{
    thisUiItem->changed += &Settings::OnNickChanged;
}

void EnterNickName::ProfileChanged()
{
    // The page's name is checked because a profile can change while another page is open, and the
    // player must not be pulled away from that one.
    if (GUIPager::ActivePageName() == PAGE_NAME && profileInfo->nickEntered)
        GUIPager::ToMainMenu();
}

void EnterNickName::PopUpNicknameWindow()
{
    const bool isNextStep = profileInfo->TutorialIndex() == static_cast<int>(Tutorials::enterName);
    if (profileInfo->nickRejected || profileInfo->nickEntered || !isNextStep)
        return;

    if (const std::optional<Price>& price = GameData::changeNickPrice) {
        nickChangePrice->SetText(price->LocalizedValue());
        nickChangeCurrencySprite->SetPicture(price->SpriteName());
    }
    // Goes the same way as the button, so it plays the sound and takes the lock too.
    EnterNickLater();
}

bool EnterNickName::Press()
{
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    // Sets the lock and returns whether it was open: the first press gets true, a second one
    // before the answer gets false.
    return !std::exchange(isButtonLocked, true);
}

void EnterNickName::Submit()
{
    if (!Press())
        return;
    // Kept in a member because `Finish` publishes it only after the server has answered.
    submittedName = thisUiItem->Text();
    Http::Manager::ReportStats("enterNicknamePage", "submitNewNickname", {{"nickname", submittedName}});
    Settings::Instance()->SetNickName(submittedName, BIND(OnSubmitAnswered));
}

void EnterNickName::EnterNickLater()
{
    if (Press())
        Http::Manager::RejectNickName({this, [this](bool isAccepted, const auto&) { OnPostponeAnswered(isAccepted); }});
}

void EnterNickName::OnSubmitAnswered(bool isAccepted)
{
    // Unlocked before the result is looked at, so that a refused name can be corrected and sent
    // again.
    isButtonLocked = false;
    if (isAccepted)
        Finish(true);
}

void EnterNickName::OnPostponeAnswered(bool isAccepted)
{
    constexpr const char* ACTION = "EnterNickName.EnterNickLater";
    isButtonLocked = false;
    if (isAccepted)
        Finish(false);
    else
        Http::Manager::ReportException(ACTION, std::runtime_error(ACTION));
}

void EnterNickName::Finish(bool isNameEntered)
{
    GUIPager::ToMainMenu();
    messageBrokerGlobal->Publish(isNameEntered ? ChangeNick{ChangeNick::ActionType::NicknameChanged, submittedName}
                                               : ChangeNick{ChangeNick::ActionType::NicknameRejected, ""});
    SignalManager::Bus()->TryFire(EnterNickNameTutorialCompletedSignal{isNameEntered});
}
