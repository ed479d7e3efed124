/*
 * Starts three headless game processes against one backend and checks, from the lines they print,
 * which of them each bus event reaches and which sender number it carries. Each client's
 * constructor waits for its own join, so master, sender and third become players 1, 2 and 3 in the
 * order of their declarations. The expected lists and the ToSpecific targets rest on that order.
 */
#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

/// A game in the room "arena" whose bus is set to trace kills.
class Client : public ChildProgram {
public:
    Client(const BackendProgram& backend, const std::filesystem::path& dataFolder, const std::string& development)
        : ChildProgram("lumbrook-stage", {"--headless", "--data-dir", dataFolder, "--server", backend.ServerUrl(),
                                          "--relay", backend.RelayAddress(), "--set", "scene=Clearing", "--set",
                                          "development=" + development, "--script", "-"})
    {
        Send("bus open\nroom join");
        EXPECT_TRUE(WaitForLine("heard: joined")) << Output();
    }

    void ExpectKills(const Lines& kills)
    {
        // Takes one kill line per entry, in order, so an event that should not have arrived breaks
        // the sequence just as a missing one does.
        for (const std::string& kill : kills)
            EXPECT_TRUE(WaitForLine("kill ").value_or("").ends_with(kill)) << kill << "\n" << Output();
    }

    bool Logged(const std::string& text) const { return Output().find(text) != std::string::npos; }
};

TEST(EventsAcrossClients, ReachTheirTargetsWithTheTrueSenderAndSurviveFaultyOnes)
{
    const TemporaryFolder folder;
    const BackendProgram backend(folder / "backend");
    Client master(backend, folder / "master", "false");
    Client sender(backend, folder / "sender", "false");
    Client third(backend, folder / "third", "true");
    // The sender must know of player 3 before it sends, or the first events could go out to an
    // incomplete room.
    ASSERT_TRUE(sender.WaitForLine("heard: 3 entered"));

    // Kill 7 follows the faulty events to prove that the bus still delivers after them.
    sender.Send("bus kill 1 ToAll\nbus kill 2 ToOthers\nbus kill 3 ToMaster\nbus kill 4 ToSpecific 3\n"
                "bus kill 5 ToSpecific 2\nbus kill 6 ToNoone\nbus faulty\nbus kill 7 ToAll");
    master.ExpectKills({"1 from 2", "2 from 2", "3 from 2", "7 from 2"});
    sender.ExpectKills({"1 from 2", "5 from 2", "7 from 2"});
    third.ExpectKills({"1 from 2", "2 from 2", "4 from 2", "7 from 2"});

    master.Send("bus kill 8 ToMaster\nbus kill 9 ToAll");
    master.ExpectKills({"8 from 1", "9 from 1"});
    sender.ExpectKills({"9 from 1"});
    // Kill 8 goes to the master alone, so the next trace here belongs to kill 9, and it is read
    // before that event's kill line.
    ASSERT_TRUE(third.WaitForLine("FROM NETWORK:"));
    EXPECT_NE(third.ReadLine().value_or("").find("Sending Event (TankKilled). EventInfo = EventInfo_II: int1 = 9"),
              std::string::npos);
    third.ExpectKills({"9 from 1"});

    EXPECT_TRUE(master.Logged("Dispatcher: unknown event id (1900)"));
    // Of the three, only third runs with development=true, so the master must print no trace.
    EXPECT_FALSE(master.Logged("FROM NETWORK:") || master.Logged("Sending Event"));
    for (Client* client : {&third, &sender, &master})
        EXPECT_EQ(client->Finish(), 0) << client->Output();
}

} // namespace
