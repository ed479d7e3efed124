/*
 * Shows the prize of the sector the wheel stopped on and claims it when the panel is closed.
 * ReadyToGetReward opens the panel and arms the claim; the button and a page change both end in
 * OnButtonPressed, where alreadyGetReward lets the claim through once.
 */
#include "game/rewards/wheel/RewardPanel.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/rewards/wheel/WheelSector.h"

REGISTER_COMPONENT(RewardPanel);

void RewardPanel::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("sprite", sprite);
    field.Required("amount", amount);
    field.Required("sectorsParent", sectorsParent);
    field.Required("button", button);
}

void RewardPanel::OnWake()
{
    button->clicked += {this, [this] { OnButtonPressed(); }};
}

void RewardPanel::OnStart()
{
    // Nothing to claim yet: until a prize is shown, a press only hides the panel.
    alreadyGetReward = true;
    WheelModelWait::Start(*this, "RewardPanel", [this](WheelOfFortuneData& model) { StartWithModel(model); });
}

void RewardPanel::StartWithModel(WheelOfFortuneData& model)
{
    model.SubscribeToChangeWheelState(BIND(OnWheelStateChanged));
    wrapper->SetActive(false);
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

void RewardPanel::GetWheelSectors()
{
    // Rebuilt from the children in their order, which must follow the sector numbers, because the
    // target sector is used as an index into this list.
    wheelSectors.clear();
    for (const Ref<SceneObject>& child : sectorsParent->Children())
        if (const Ref<WheelSector> sector = child->Get<WheelSector>())
            wheelSectors.push_back(sector);
    hasWheelSectors = !wheelSectors.empty();
}

void RewardPanel::OnWheelStateChanged(WheelState state)
{
    if (state == WheelState::WaitingNextAttempt && !hasWheelSectors)
        GetWheelSectors();
    if (state != WheelState::ReadyToGetReward)
        return;
    // The panel may have started after the wheel had laid out its sectors; it collects them before it needs them.
    if (!hasWheelSectors)
        GetWheelSectors();
    // Sector numbers start at 1: sector 1 is index 0, and a target of 0 gives -1, which the next
    // test rejects.
    const int index = WheelOfFortuneData::Instance()->GetTargetSector() - 1;
    if (index < 0 || index >= std::ssize(wheelSectors) || !wheelSectors[static_cast<std::size_t>(index)]) {
        Logger::Error("[RewardPanel] The wheel has no view of the sector that it stopped on");
        return;
    }
    // Armed only after the sector has been found, so a failed lookup leaves nothing to claim.
    alreadyGetReward = false;
    ShowRewardPanel(*wheelSectors[static_cast<std::size_t>(index)]);
}

void RewardPanel::ShowRewardPanel(const WheelSector& sector)
{
    const Ref<Sprite> icon = sector.GetIcon();
    sprite->SetPicture(icon->Sheet(), icon->PictureName());
    amount->SetText(sector.GetValue());
    wrapper->SetActive(true);
}

void RewardPanel::OnButtonPressed()
{
    if (!alreadyGetReward) {
        // Set before ReceiveReward, so a state or page change raised during that call cannot claim
        // the prize twice.
        alreadyGetReward = true;
        if (const auto& model = WheelOfFortuneData::Instance())
            model->ReceiveReward();
    }
    wrapper->SetActive(false);
}

void RewardPanel::OnPageChanged(const PageChangedMessage&)
{
    // Leaving the page with the prize on show counts as pressing the button; with the panel
    // hidden, page changes do nothing.
    if (wrapper->IsActiveSelf())
        OnButtonPressed();
}
