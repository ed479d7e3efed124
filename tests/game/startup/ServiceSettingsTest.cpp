/*
 * Checks by lookup that a listed service's fields can be read and overwritten through its pointer,
 * while an unlisted service gives null.
 */
#include "game/startup/settings/ServiceSettings.h"

#include "engine/content/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceSettings, WhatIsMissingReadsAsNothingAndCannotBeWritten)
{
    using enum ServiceSettingsKeys::Service;
    using enum ServiceSettingsKeys::Field;
    Resources::Spawn("Common/ServiceSettings");

    EXPECT_EQ(ServiceSettings::Services()->Item(Steam), nullptr);
    ServiceSettings::Service* games = ServiceSettings::Services()->Item(GooglePlayGames);
    ASSERT_NE(games, nullptr);
    games->SetItem(SpendingGoldEventKey, "spent");
    EXPECT_EQ(games->Item(SpendingGoldEventKey), "spent");
    EXPECT_EQ(games->Item(AppId), "");
    // Reading the same field gives empty text without adding it, so the write still throws.
    EXPECT_THROW(games->SetItem(AppId, "1"), std::out_of_range);
}

} // namespace
