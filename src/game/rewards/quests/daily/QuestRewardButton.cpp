/*
 * Gives one button two roles, chosen by the action that the row passes on each fill: taking the
 * reward or opening a place to buy. The choice is held as a method pointer that the click handler
 * calls. Taking a reward is a request, and its answer either has QuestManager rebuild the page or
 * turns the button on again.
 */
#include "game/rewards/quests/daily/QuestRewardButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "game/rewards/quests/daily/QuestManager.h"
#include "game/rewards/quests/daily/QuestModel.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/shop/fuel/RefillGasTank.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(QuestRewardButton);

void QuestRewardButton::Describe(Fields& field)
{
    field.Required("_model", model);
    field.Required("_activatedBtn", activatedBtn);
    field.Required("_item", item);
    field.Required("_label", label);
}

void QuestRewardButton::SetAction(const std::string& action)
{
    // The row is filled repeatedly, so without clearing, the handler would be added each time and
    // one click would run it several times. This also drops handlers that others added.
    item->clicked.Clear();
    item->clicked += BIND(OnClick);

    const struct {
        const char* action;
        void (QuestRewardButton::*open)();
    } links[] = {
        {"buyFuel", &QuestRewardButton::GoToBuyFuel},
        {"buyModule", &QuestRewardButton::GoToBuyModule},
        {"buyCamouflage", &QuestRewardButton::GoToBuyPattern},
        {"buyDecal", &QuestRewardButton::GoToBuyWeapon},
    };
    // The default for an empty or unlisted action; a match in the loop replaces both the target
    // and the label's key.
    onClick = &QuestRewardButton::ReceiveReward;
    label->SetKey(STR_GET);
    for (const auto& link : links) {
        if (action == link.action) {
            onClick = link.open;
            label->SetKey(STR_LINK);
            // A link must work while its task is unfinished, although Fill has just turned the
            // button off.
            SetActivated(true);
        }
    }
    // Runs after the loop, when the key is final.
    label->LocalizeLabel();
}

void QuestRewardButton::SetActivated(bool activated)
{
    activatedBtn->SetActivated(activated);
}

void QuestRewardButton::OnClick(Ref<Touchable>)
{
    (this->*onClick)();
}

void QuestRewardButton::ReceiveReward()
{
    // Off while the request is pending; OnRewardRefused turns it on again.
    SetActivated(false);
    Http::Send(RECEIVE_TASK_REWARD_ROUTE, WebForm().Add("slot", model->SlotID()), BIND(OnRewardTaken),
               BIND(OnRewardRefused));
    if (const Ref<QuestManager> manager = QuestManager::Instance())
        manager->UpdateAllQuestsButton();
}

void QuestRewardButton::OnRewardTaken(const Http::Response&)
{
    // The answer comes later, when the page may be gone, so the instance is looked up anew.
    if (const Ref<QuestManager> manager = QuestManager::Instance()) {
        // The slot id is used there as the row's position in the list.
        manager->RemoveQuest(model->SlotID());
        manager->PlayBuyingSound();
    }
}

void QuestRewardButton::OnRewardRefused(const Http::Response&)
{
    SetActivated(true);
}

/// The window fills in its price itself, and opens only while the tank is not full.
void QuestRewardButton::GoToBuyFuel()
{
    if (const Ref<RefillGasTank> window = RefillGasTank::Instance())
        window->ShowRefillGasTankWindow();
}

void QuestRewardButton::GoToBuyModule()
{
    OpenShop("Armory");
}

void QuestRewardButton::GoToBuyPattern()
{
    OpenShop("PatternShop");
}

void QuestRewardButton::GoToBuyWeapon()
{
    OpenShop("DecalShop");
}

void QuestRewardButton::OpenShop(const char* page)
{
    GUIPager::SetActivePage(page, true, false);
}
