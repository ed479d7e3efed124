/*
 * Applies effects to a bot and to a copy of another client's player, lets game time run, and
 * compares the parameters and the list of running effects with worked values. The bot's own client
 * works out the changed value and publishes it as a room property, while a copy only reads such a
 * property, so the tests look at both sides.
 */
#include "UnitsInRoom.h"

#include "game/units/effects/BonusUse.h"

namespace {

using Effects = UnitsInRoom;
using enum EffectDataParameterType;

VehicleEffect Bonus(EffectDataParameterType type, float value, float duration,
                    ModifierType modifier = ModifierType::Product)
{
    return {0, type, modifier, value, duration, 0, BonusType::Attack, IEIcon::Bonus_Attack};
}

VehicleEffect OfConsumable(EffectDataParameterType type, float factor)
{
    return {0, type, ModifierType::Product, factor, 3, 0, BonusType::Consumable, IEIcon::None, 7};
}

TEST_F(Effects, EachIsUndoneExactly)
{
    // The first and last cases would betray an undo that calculates backwards: 101 * 1.5 is cut to
    // 151, and 151 / 1.5 no longer gives 101; a factor of 0 cannot be divided out at all.
    const struct {
        VehicleEffect effect;
        float before, meanwhile;
    } cases[] = {
        {Bonus(Attack, 1.5f, 1), 101, 151},
        {Bonus(Shield, 500, 1, ModifierType::Fixed), 20, 500},
        {Bonus(RoF, 30, 1, ModifierType::Sum), 120, 150},
        {Bonus(TakenDamageRatio, 0, 1), 1, 0},
    };
    const auto bot = CreateBot(900);
    for (const auto& [effect, before, meanwhile] : cases) {
        bot->ApplyEffect(effect);
        RunSeconds(0.9f);
        EXPECT_EQ(bot->GetParameterForCalc(effect.type), meanwhile) << effect.ToString();
        RunSeconds(0.2f);
        EXPECT_EQ(bot->GetParameterForCalc(effect.type), before) << effect.ToString();
    }
    EXPECT_EQ(other->Room().Get("btat900"), WireValue(101));
}

TEST_F(Effects, ARepeatExtendsAndAnotherSourceReplaces)
{
    const auto bot = CreateBot(900);
    // The second use comes at 2 s and the check at 4 s, past the 3 s of the first, so the effect
    // was extended; 202 is 101 doubled once, not twice.
    for (int use = 0; use < 2; ++use) {
        bot->ApplyEffect(OfConsumable(Attack, 2));
        bot->ApplyEffect(OfConsumable(Speed, 2));
        RunSeconds(2);
    }
    EXPECT_EQ(bot->Attack(), 202);
    EXPECT_EQ(bot->Speed(), 60);

    bot->ApplyEffect(Bonus(Attack, 1.5f, 30));
    EXPECT_EQ(bot->Attack(), 151);
    EXPECT_EQ(bot->Speed(), 30) << "the whole consumable ends";

    bot->Explode();
    EXPECT_EQ(bot->Attack(), 101);
    EXPECT_TRUE(bot->Effects().empty());
}

TEST_F(Effects, AHealIsAShareOfTheMaximumAndIsNotKept)
{
    const auto bot = CreateBot(900);
    bot->SetArmor(40);
    // A heal adds a share of the full 100, so 40 + 30 = 70, even though the modifier is Product.
    bot->ApplyEffect(Bonus(Armor, 0.3f, 0));
    EXPECT_EQ(Realtime::Room().Get("bthl900"), WireValue(70));
    EXPECT_TRUE(bot->Effects().empty());

    bot->BonusUse().TakeBonus(BonusType::Health, 1);
    EXPECT_EQ(Realtime::Room().Get("bthl900"), WireValue(100));
}

TEST_F(Effects, ACopyRecordsThemButTakesTheValuesFromTheProperties)
{
    const auto copy = CreateCopy();
    const auto effect = std::make_shared<VehicleEffect>(Bonus(Attack, 1.5f, 30));
    // Had the copy applied the factor itself, 151 would have become 226.
    other->LocalPlayer()->Set({{"at", 151}});
    SendFromOther(EventId::TankEffectApply, EventInfo_IE(2, effect));
    EXPECT_EQ(copy->Attack(), 151);
    EXPECT_EQ(copy->Effects().size(), 1u);

    other->LocalPlayer()->Set({{"at", 101}});
    SendFromOther(EventId::TankEffectCancelled, EventInfo_II(2, effect->id));
    EXPECT_EQ(copy->Attack(), 101);
    EXPECT_TRUE(copy->Effects().empty());
}

TEST_F(Effects, TheDescriptionShowsWholePercents)
{
    // A gain of 20.1% is rounded up to 21, but 1.2f, which lies a little above 1.2, must still
    // read 20.
    const struct {
        EffectDataParameterType type;
        float value;
        const char* ending;
    } cases[] = {{RoF, 1.2f, ": +20%"},   {RoF, 0.8f, ": -20%"},    {Attack, 1.201f, ": +21%"},
                 {Armor, 0.3f, ": +30%"}, {Armor, -0.3f, ": -30%"}, {Shield, 5, ": 0%"}};
    for (const auto& [type, value, ending] : cases) {
        const std::string line = Bonus(type, value, 0).BonusString();
        EXPECT_TRUE(line.ends_with(ending)) << line;
    }
}

} // namespace
