/*
 * Parses rewards and quests from JSON records and checks what they report, down to the labels of
 * the quest list. Entity and EntityCommon read the same records but differ in defaults, picture
 * names and unknown goods. QuestsInfo holds one static set of quests that FromDictionary replaces
 * as a whole, and a spawned quest list follows it. A Quest keeps no progress of its own: it is
 * measured against the static battle counters, which have to be set first.
 */
#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "game/Engine.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/rewards/entities/Entity.h"
#include "game/rewards/entities/EntityCommon.h"
#include "game/rewards/quests/QuestsInfo.h"
#include "support/ConnectedGame.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace {

TEST(RewardEntities, TheTwoFormsDifferInTheirDefaultsAndSpriteNames)
{
    // Created before the entities because they report their errors while they are being built.
    const CapturedLog log;
    const EntityCommon common("{}"_json);
    const Entity old("{}"_json);
    EXPECT_EQ(common.Type(), EntityTypes::none);
    EXPECT_EQ(old.type, EntityTypes::money);
    EXPECT_FALSE(old.Price());
    EXPECT_TRUE(log.Has("Entity parsing errors!!! type  = money"));

    // The same id 5 is padded to three digits by one form and to two by the other, so their
    // picture names can't be swapped.
    const Value pattern = R"({"type": "cam", "camouflage": {"id": 5, "lifetime": 60}})"_json;
    EXPECT_EQ(EntityCommon(pattern).GetSprite(false), "005");
    EXPECT_EQ(Entity(pattern).GetSprite(false), "05");

    // The type may also be a number. For the unknown id 77 the common form still shows the amount,
    // while the older one logs the id and falls back to 0.
    const Value unknown = R"({"type": 2, "consumable": {"id": 77, "amount": 3}})"_json;
    EXPECT_EQ(EntityCommon(unknown).Text(), "3");
    EXPECT_EQ(Entity(unknown).Text(), "0");
    EXPECT_TRUE(log.Has("Reference for unknown consumable! id = 77"));
    // A wrong type of value is thrown as an error, unlike a missing one, which gets a default.
    EXPECT_THROW(EntityCommon(R"({"type": "decal", "decal": {"id": "x"}})"_json), ValueError);
}

TEST(RewardEntities, EachKindOfPlayerHasHisOwnShare)
{
    const EntityVipWithAdsCommon money(R"({"type": "money", "price": {"value": 1}, "money": {"value": 20},
        "vipMoney": {"value": 40}, "adsMoney": {"value": 6, "currency": "Gold"}})"_json);
    EXPECT_EQ(money.Text() + " " + money.VipText() + " " + money.AdsBonusText(), "20 40 6");
    // The currency is written "Gold" in the record, yet the picture's name has it in lower case.
    EXPECT_EQ(money.GetSpriteForAds(), "gold_1");

    const CapturedLog log;
    const EntityVipWithAdsCommon empty(R"({"type": "consumable"})"_json);
    // One message for each of the three shares, as each looks for the missing key by itself.
    EXPECT_EQ(log.Count("No value with key 'consumable'"), 3);
}

TEST(QuestsInfo, TheCurrentQuestFollowsTheCompletedOnes)
{
    // The second entry has no "isComplete" and so counts as open, which makes it the current
    // quest.
    QuestsInfo::FromDictionary(R"([{"id": 1, "isComplete": true},
        {"id": 2, "quest": {"type": "mileage", "name": "Walk", "amount": 300}}])"_json);
    EXPECT_FALSE(QuestsInfo::IsAllQuestsCompleted());
    EXPECT_EQ(QuestsInfo::CurrentQuest()->ToString(), "Walk 300");
    EXPECT_EQ(QuestsInfo::CurrentQuest()->type, Quest::Type::Mileage);

    const CapturedLog log;
    // An empty value clears the quests of the call above: with none left open all count as
    // completed, and the current id falls back to 0, which matches no quest.
    QuestsInfo::FromDictionary({});
    EXPECT_TRUE(QuestsInfo::IsAllQuestsCompleted());
    EXPECT_FALSE(QuestsInfo::CurrentQuest());
    EXPECT_TRUE(log.Has("currentQuest id = 0 doesn't contains in quests!"));
}

TEST(Quest, IsTestedAgainstTheCountersOfTheBattle)
{
    BattleStatisticsManager::BattleStats().Set("Walk", 300);
    BattleStatisticsManager::isRevengeDone = true;
    // A quest is complete once its counter reaches the amount: 300 is enough for 300 but not for
    // 301. A missing counter gives a progress of -1. "Revenge" ignores the counter that it names
    // and goes by the flag alone, so it is complete and still has -1.
    const struct {
        Value quest;
        bool complete;
        int progress;
    } cases[] = {{R"({"type": "Mileage", "name": "Walk", "amount": 300})"_json, true, 300},
                 {R"({"type": "Collect", "name": "Walk", "amount": 301})"_json, false, 300},
                 {R"({"type": "Collect", "name": "Swim"})"_json, false, -1},
                 {R"({"type": "Revenge", "name": "Walk"})"_json, true, -1}};
    for (const auto& [entry, complete, progress] : cases) {
        const auto quest = Quest::CreateFromDictionary(ValueDictionary{{"quest", entry}});
        EXPECT_EQ(quest->CheckQuestComplete(), complete) << entry.ToString();
        EXPECT_EQ(quest->CheckQuestProgress(), progress) << entry.ToString();
    }
}

TEST(QuestsUI, MarksTheDoneRowsAndPointsAtTheCurrentOne)
{
    const ConnectedGame game;
    // Spawned before the quests are set, so the rows have to pick up the change by themselves.
    const Ref<SceneObject> list = Resources::Spawn("QuestList");
    QuestsInfo::FromDictionary(R"([{"isComplete": true}, {"quest": {"reward": {"value": 250, "currency": "silver"}}},
        {"id": "has no row"}])"_json);

    EXPECT_TRUE(list->Find("First/Box/plus")->IsActiveSelf());
    EXPECT_FALSE(list->Find("Second/Box/plus")->IsActiveSelf());
    // Done rows are dimmed to 0.4; open ones stay fully visible.
    EXPECT_FLOAT_EQ(list->Find("First/Info")->Get<Label>()->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(list->Find("Second/Info")->Get<Label>()->Alpha(), 1);
    EXPECT_EQ(list->Find("Second/Reward")->Get<Label>()->PlainText(), "250");
    // The total counts all the entries, including the third, for which the list has no row.
    EXPECT_EQ(list->Find("Total")->Get<Label>()->PlainText(), "3");
    // The arrow is looked up beneath the row, so finding it shows that it belongs to the current
    // quest's row.
    EXPECT_TRUE(list->Find("Second/Arrow"));

    QuestsInfo::FromDictionary(R"([{"isComplete": true}, {"isComplete": true}])"_json);
    EXPECT_TRUE(list->Find("Second/Arrow")) << "with all done it stays at the last row";
}

} // namespace
