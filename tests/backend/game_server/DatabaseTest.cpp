#include "backend/game_server/Database.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace backend;

TEST(DatabaseRows, AColumnIsReadByTheNameThatTheQueryGivesItAndANameItLacksThrows)
{
    const ::TemporaryFolder folder;
    Database db(folder / "rows.sqlite");
    db.RunScript("CREATE TABLE players (id INTEGER, nick TEXT); INSERT INTO players VALUES (7, 'Ann'), (8, NULL)");

    const std::vector<SqlRow> rows = db.Rows("SELECT nick, id * 2 AS doubled, id FROM players ORDER BY id");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Text("nick"), "Ann");
    EXPECT_EQ(rows[0].Int("doubled"), 14);
    EXPECT_EQ(rows[1].Int("id"), 8) << "every row of the result knows the names";
    EXPECT_TRUE(rows[1].IsNull("nick"));
    EXPECT_THROW(rows[0].Int("player"), std::logic_error);
    EXPECT_THROW(rows[0].Int("nick"), std::bad_variant_access) << "a text is no number";

    const auto joined = db.Row("SELECT one.id, other.id, other.id AS other FROM players AS one JOIN players AS other "
                               "ON other.id = one.id + 1");
    ASSERT_TRUE(joined.has_value());
    EXPECT_THROW(joined->Int("id"), std::logic_error) << "two columns of that name";
    EXPECT_EQ(joined->Int("other"), 8);
}
