/*
 * Tests the spoken announcements: when the voice manager exists, which line may cut off another,
 * and which battle events are worth a line at all. The fixture turns the game to Russian and waits
 * for the manager. Tests then publish voice requests or send game events, and read the answer from
 * the names of the clips playing under the camera.
 */
#include "SoundedGame.h"
#include "game/battle/BonusType.h"
#include "game/battle_ui/cameras/HumanCameraLBK.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/media/voice/VoiceManager.h"
#include "game/media/voice/VoiceSwitcher.h"

namespace {

// Overrides the three hooks so that the camera registers itself as the current one but never moves
// or looks for a target. A test can then have a battle camera without a battle behind it.
class StillCamera : public HumanCameraLBK {
    void OnStart() override {}
    void OnLateUpdate() override {}
    void OnWake() override
    {
        instance = this;
        camTransform = &Object();
    }
};

class Voice : public SoundedGame {
protected:
    Voice()
    {
        FinishTutorials();
        camera->Add<StillCamera>();
        SceneObject::Create("VoiceSwitcher")->Add<VoiceSwitcher>();
        Localizer::SetLanguage(LocalizationLanguage::Russian);
        // The language is set in the localizer and in the profile alike, so the two agree while
        // the switcher makes up its mind.
        ProfileInfo::Instance()->languageIndex = static_cast<int>(LocalizationLanguage::Russian);
        RunSeconds(5);
    }

    static std::size_t Managers()
    {
        // Gives the switcher time to create or remove a manager before the count is taken.
        RunFrames(10);
        return Scenes::FindAll<VoiceManager>().size();
    }

    /// The name of the clip that is being spoken, without its variant's number.
    std::string Spoken() const
    {
        std::string names;
        // Names of playing clips are joined and then cut at the first 1, 2 or 3: "QuestCompleted2"
        // reads as "QuestCompleted", and silence gives an empty string.
        for (const Ref<SoundSource>& source : camera->GetAllInChildren<SoundSource>())
            names += source->IsPlaying() ? source->Clip()->name : "";
        return names.substr(0, names.find_first_of("123"));
    }

    void Ask(VoiceEventKey key) const { broker->Publish(VoiceRequiredMessage{static_cast<int>(key)}); }
};

TEST_F(Voice, HasOneManagerInRussianAndNoneOtherwise)
{
    using enum LocalizationLanguage;
    EXPECT_EQ(Managers(), 1u);
    Localizer::SetLanguage(English);
    EXPECT_EQ(Managers(), 0u);

    // Flips the language with gaps of 0 to 5 frames, so a start or a stop is overtaken at
    // different stages. Every round ends in Russian, and exactly one manager has to be left.
    for (int frames = 0; frames < 6; ++frames) {
        Localizer::SetLanguage(German);
        RunFrames(frames);
        Localizer::SetLanguage(Russian);
        RunFrames(frames);
    }
    EXPECT_EQ(Managers(), 1u);

    ProfileInfo::Instance()->isVoiceDisabled = true;
    // Sent after the flag is set, because the switcher is expected to look at the profile again on
    // this event.
    Dispatcher::Send(EventId::BattleSettingsSubmited);
    EXPECT_EQ(Managers(), 0u);
}

TEST_F(Voice, IsInterruptedOnlyByWhatMattersAsMuch)
{
    Ask(VoiceEventKey::QuestCompleted);
    Ask(VoiceEventKey::ChatThanks);
    // A key outside the enum has to be ignored and must not cut off the line being spoken.
    Ask(static_cast<VoiceEventKey>(-1));
    EXPECT_EQ(Spoken(), "QuestCompleted");
    Ask(VoiceEventKey::MyTankDestroyed);
    EXPECT_EQ(Spoken(), "MyTankDestroyed");
}

TEST_F(Voice, TellsOfWhatHappensToThePlayer)
{
    // TURRET never joins the battle, so its id belongs to no player there.
    constexpr int ME = 1, MATE = 2, ENEMY = 3, TURRET = 1001;
    const Ref<Battle> battle = SceneObject::Create("Battle")->Add<Battle>();
    const Ref<Unit> myUnit = battle->Join(ME, 0);
    battle->Join(MATE, 0);
    battle->Join(ENEMY, 1);
    RunSeconds(20);

    const auto answerTo = [&](EventId id, const EventInfo& info) {
        Dispatcher::Send(id, info);
        // Read straight after the event, while the line is still playing. The four seconds that
        // follow let it end, so it cannot hold back the answer to the next event.
        const std::string spoken = Spoken();
        RunSeconds(4);
        return spoken;
    };
    // The victim comes first and the killer second: (ENEMY, ME) is a kill by the player, (ME,
    // TURRET) is the player's own death.
    EXPECT_EQ(answerTo(EventId::TankKilled, EventInfo_II(ENEMY, ME)), "EnemyKilled");
    EXPECT_EQ(answerTo(EventId::TankKilled, EventInfo_II(MATE, ME)), "");
    EXPECT_EQ(answerTo(EventId::TankKilled, EventInfo_II(TURRET, ME)), "");
    EXPECT_EQ(answerTo(EventId::TankKilled, EventInfo_II(ME, TURRET)), "MyTankDestroyed");
    EXPECT_EQ(answerTo(EventId::TankTakesDamage, EventInfo_U({ENEMY, 10, ME})), "GoodShot");
    EXPECT_EQ(answerTo(EventId::TargetAimed, EventInfo_IIB(ME, ENEMY, true)), "") << "he has no gun that is ready";
    EXPECT_EQ(answerTo(EventId::ItemTaken, EventInfo_III(int(BonusType::Health), 0, ME)), "PickedUpBonusArmor");
    EXPECT_EQ(answerTo(EventId::ItemTaken, EventInfo_III(int(BonusType::Landmine), 0, ME)), "");
    EXPECT_EQ(answerTo(EventId::BattleChatCommand, EventInfo_U({MATE, 2})), "ChatHelpMe");
    EXPECT_EQ(answerTo(EventId::BattleChatCommand, EventInfo_U({MATE, 99})), "");

    // The same event as the first one above, now silent, so the crashing state alone makes the
    // difference.
    myUnit->isCrashing = true;
    EXPECT_EQ(answerTo(EventId::TankKilled, EventInfo_II(ENEMY, ME)), "");
}

TEST(VoiceClip, OfEveryThreeTriesTheSecondIsRefused)
{
    VoiceClip clip;
    clip.triesLimit = 3;
    // Two full rounds of three tries: 1 and 3 pass and 2 is refused, then 4 and 6 pass and 5 is
    // refused. The second round shows that the count starts over.
    for (const bool allowed : {true, false, true, true, false, true})
        EXPECT_EQ(clip.CheckPlaybackAvailability(), allowed);
}

} // namespace
