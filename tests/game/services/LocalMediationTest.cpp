/*
 * Answers the local consent form by a click and checks that the answer is stored.
 */
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Touchable.h"
#include "support/Frames.h"
#include "vendors/ads/Mediation.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LocalMediation, TheConsentAnswerIsKeptSoThatTheUserIsAskedOnce)
{
    vendors::Mediation& mediation = vendors::Mediation::Get();
    ASSERT_FALSE(mediation.IsUserConsentRecorded());

    // The outer optional tells whether the callback has run, the inner one carries its error.
    // Completed without error is therefore a set value that holds nullopt.
    std::optional<std::optional<std::string>> completed;
    mediation.ShowConsentForExistingUser(Delegate<std::optional<std::string>>::Unowned(
        [&completed](std::optional<std::string> error) { completed = std::move(error); }));
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("LocalConsentForm") != nullptr; }));
    Scenes::Find("LocalConsentForm")->Find("Window/Buttons/btnDecline")->Get<Touchable>()->Click();
    ASSERT_TRUE(RunUntil([&] { return completed.has_value(); }));

    EXPECT_EQ(*completed, std::nullopt);
    // Reloading first makes the check rest on stored preferences. Declining counts as a recorded
    // answer too.
    Preferences::Reload();
    EXPECT_TRUE(mediation.IsUserConsentRecorded());
}
