/*
 * Runs the stage program twice over one data folder and checks that a gift acquired in the first
 * run is neither shown nor paid again in the second. Script lines sent to each program drive it,
 * and its exit code and output are judged once it has finished.
 */
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// The scene can be present while the splash screen still covers it, so the wrapper's end is
// awaited as well.
constexpr const char* TO_THE_HANGAR = R"(wait scene Hangar_Lumbrook_Standart within 60
wait no object CorvaneSplashScreen/Wrapper)";
// A new profile meets the terms of use in its first hangar.
constexpr const char* ACCEPT_THE_TERMS = R"(wait tappable AcceptBox/Wrapper/Window/Buttons/Accept within 60
tap AcceptBox/Wrapper/Window/Buttons/Accept
wait no object AcceptBox/Wrapper)";

class NotificationRestart : public testing::Test {
protected:
    // Both runs get the same folder, which is how the second finds what the first stored.
    std::unique_ptr<ChildProgram> Start()
    {
        return std::make_unique<ChildProgram>(
            "lumbrook-stage",
            std::vector<std::string>{"--headless", "--fixed-step", "--seed", "1", "--data-dir", folder / "data",
                                     "--script", "-", "--set", "context=ProjectContext", "--set", "scene=LoadingScene",
                                     "--set", "server.log=true", "--language", "en"});
    }

    TemporaryFolder folder;
};

TEST_F(NotificationRestart, AnAcquiredGiftNeverComesBackAfterARestart)
{
    const auto first = Start();
    // Sent before the server is chosen, so that the new profile is created with these values.
    first->Send(
        R"(server options '{"server": {"newProfile": {"Experience": 1000, "NickEntered": true, "CompletedTutorials": {"battleTutorial": true, "enterName": true, "goToBattle": true, "vehicleUpgrade": true, "buyCamouflage": true, "buyVehicle": true}, "DailyBattleBonus": {"day": 1, "missed": 0, "isAvailable": false, "isAdsAvailable": false}, "LastLevelUpAward": 100}, "dailyBattleBonus": {"fixedDay": true}}}'
server options '{"server": {"flashSale": null}, "options": {"DiscountOfferItems": null}}')");
    first->Send("wait tappable Server_Europe/Button within 60\ntap Server_Europe/Button");
    first->Send(TO_THE_HANGAR);
    first->Send(ACCEPT_THE_TERMS);
    // The awaited log line shows that the server got the answer before `quit`; leaving earlier
    // could end the run with the gift still unclaimed.
    first->Send(R"(wait object NotificationWindow/Window within 10
tap Buttons/Acquire
wait log "[Server] POST /player/notification/callback id=1 button=Acquire"
wait no object NotificationWindow within 5
wait object MainMenu
profile
quit)");
    ASSERT_EQ(first->Finish(), 0) << first->Output();

    const auto second = Start();
    // This run goes straight to the hangar, with no choice of server and no terms to accept.
    second->Send(TO_THE_HANGAR);
    // An absence has to be watched for a while, since a window could still open after the menu
    // appears.
    second->Send(R"(wait object MainMenu within 30
expect no object NotificationWindow for 5
profile
quit)");
    ASSERT_EQ(second->Finish(), 0) << second->Output();
    // The same player, at the level that gets the notification, with its gift once; neither a bonus nor a sale comes
    // before it.
    EXPECT_THAT(second->Output(), HasSubstr("\"Experience\":1000"));
    EXPECT_THAT(second->Output(), HasSubstr("\"Consumables\":{\"2\":2}"));
}

} // namespace
