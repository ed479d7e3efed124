/*
 * Keeps the nickname field, its price and the request for a new name. `SetNickName` sends the name
 * and splits the answer: success reaches the caller's callback and fires a signal, while a refusal
 * first goes through `OnNickNameRefused`, which restores the field and explains the error.
 */
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Touchable.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/EnterNickName.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

void Settings::OnNickChanged(const Ref<TextField>& input)
{
    // Runs on each change of the field, here and on the `EnterNickName` page: of 16 letters typed,
    // the first 14 stay.
    input->SetText(Text::Left(input->Text(), MAX_NAME_LENGTH));
}

void Settings::UpdateChangeNickPrice()
{
    const std::optional<Price>& price = GameData::changeNickPrice;
    // A first nickname shows no price, nor does a page outside the hangar. The test of `price`
    // also covers its use below the early return.
    const bool isShown = profileInfo->nickEntered && GameData::IsHangarScene() && price;
    nickChangePrice->Object().SetActive(isShown);
    nickChangeCurrencySprite->Object().SetActive(isShown);
    if (!isShown)
        return;
    nickChangePrice->SetText(price->LocalizedValue());
    ProfileInfo::SetMoneySpecificColorIfCan(nickChangePrice, price);
    nickChangeCurrencySprite->SetPicture(price->SpriteName());
}

void Settings::SetNickName(std::string name, Delegate<bool> callback)
{
    const auto onAccepted = [callback] {
        // The flag is raised only for a caller that passed a callback; the signal fires either
        // way.
        if (callback) {
            callback(true);
            transferableSettingsChanged = true;
        }
        SignalManager::Bus()->TryFire(NickNameChangedSignal{});
    };
    const auto onRefused = [this, callback](const Http::Response& answer) {
        OnNickNameRefused(answer);
        callback(false);
    };
    Http::Manager::ChangeNickName(std::move(name), {this, onAccepted}, {this, onRefused});
}

void Settings::OnNickNameRefused(const Http::Response& answer)
{
    Logger::Info(fmt::format("Change nick error: {}", answer.ServerError()));
    // The field still holds the refused name, so the profile's current one is put back.
    nickName->SetText(profileInfo->PlayerName());

    // The bank opens from the message box's callback, not at once. The next test then ends the
    // method, as this error is a different one.
    if (answer.ServerError() == Http::Error::SHOP_NOT_ENOUGH_MONEY) {
        const Delegate<> openBank = [] { HangarController::Instance()->GoToBank(Bank::Tab::Gold, true, true); };
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("lblNotEnoughGoldForNick"), openBank);
    }
    if (answer.ServerError() != Http::Error::INTERNAL_INVALID_NICKNAME)
        return;

    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("lblBadNickName"));
    // On that page the player can type another name straight away, so no settings tab is opened.
    if (GUIPager::ActivePageName() == EnterNickName::PAGE_NAME)
        return;
    for (const auto& [page, button] : settingsPages) {
        if (page->Name() == "Main")
            button->Click();
    }
}
