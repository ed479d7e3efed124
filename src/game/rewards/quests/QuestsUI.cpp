/*
 * Draws the battle quests row by row from the static state of QuestsInfo, which must be loaded
 * before a redraw. A row's place relative to the current index decides its colour and its check
 * mark, so the quest's own completion flag is not read here. The arrow and the total reward are
 * set after the rows.
 */
#include "game/rewards/quests/QuestsUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/rewards/quests/QuestsInfo.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/layout/HorizontalLayout.h"

REGISTER_COMPONENT(QuestsUI);

namespace {

void ShowMoney(const Ref<Label>& label, const std::optional<Price>& money)
{
    // A missing price is shown as a default Price, so the label never keeps the text of an earlier
    // quest.
    label->SetText(money.value_or(Price()).LocalizedValue());
    ProfileInfo::SetMoneySpecificColorIfCan(label, money);
}

} // namespace

void QuestsUI::Describe(Fields& field)
{
    field("questInfo", questInfo);
    field("questReward", questReward);
    field("checkBoxes", checkBoxes);
    field("questSilverIcons", questSilverIcons);
    field("questGoldIcons", questGoldIcons);
    field("arrayToAlign", arrayToAlign);
    field("questsParents", questsParents);
    field.Required("currentQuestArrow", currentQuestArrow);
    field.Required("goldReward", goldReward);
    field("activeQuestColor", activeQuestColor);
    field("inactiveQuestColor", inactiveQuestColor);
}

void QuestsUI::MarkerizeQuestList()
{
    for (const Ref<HorizontalLayout>& layout : arrayToAlign)
        layout->Align();

    // The shorter of the two lists sets the limit, so neither surplus quests nor surplus labels
    // are indexed.
    const int rows = std::min(CountOf(QuestsInfo::Quests()), CountOf(questInfo));
    for (int row = 0; row < rows; ++row)
        ShowRow(row, *QuestsInfo::Quests()[row]);

    // Once all quests are done the index is one past the end: with three rows, 3 becomes 2 and the
    // arrow stays on the last row.
    const int arrowRow = std::min(QuestsInfo::CurrentQuestIndex(), CountOf(questsParents) - 1);
    currentQuestArrow->SetParent(ItemAt(questsParents, arrowRow));
    currentQuestArrow->SetLocalPosition(Vector3(0));
    ShowMoney(goldReward, QuestsInfo::CurRewardForThreeQuests());
}

void QuestsUI::ShowRow(int row, const Quest& quest)
{
    const bool isCurrent = row == QuestsInfo::CurrentQuestIndex();
    const bool isDone = row < QuestsInfo::CurrentQuestIndex();
    const Color color = isCurrent ? activeQuestColor : inactiveQuestColor;

    // Other rows change only the icon's alpha and keep its hue, while the current one becomes
    // fully white.
    for (const Ref<Sprite>& icon : {ItemAt(questSilverIcons, row), ItemAt(questGoldIcons, row)})
        icon->SetColor(isCurrent ? Color::WHITE : icon->GetColor().WithAlpha(inactiveQuestColor.a));

    const Ref<Sprite>& checkBox = ItemAt(checkBoxes, row);
    checkBox->SetColor(color);
    // The mark is an optional child named "plus"; a check box without it is only coloured.
    if (const Ref<SceneObject> plus = checkBox->Object().Find("plus")) {
        plus->SetActive(isDone);
        if (const Ref<Sprite> mark = plus->Get<Sprite>(); mark && isDone)
            mark->SetColor(inactiveQuestColor);
    }

    questInfo[row]->SetColor(color);
    questInfo[row]->SetText(quest.LocalizedDescription());
    ItemAt(questReward, row)->SetColor(color);
    ShowMoney(questReward[row], quest.CurReward());
}
