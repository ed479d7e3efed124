/*
 * Runs the backend and several games as real processes and judges them by the lines they print. A
 * visitor takes script commands through its input and reports what it hears behind a mark; the
 * tests read these lines in order, each one once. Reading also keeps the programs in step: a test
 * waits for a line such as "joined" before it lets the next program start or act, so that the
 * player numbers are certain.
 */
#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

/// A game in real time that joins the room "arena".
class Visitor : public ChildProgram {
public:
    Visitor(const BackendProgram& backend, const std::filesystem::path& dataFolder)
        : ChildProgram("lumbrook-stage",
                       {"--headless", "--data-dir", dataFolder, "--server", backend.ServerUrl(), "--relay",
                        backend.RelayAddress(), "--set", "scene=Clearing", "--script", "-"})
    {
        Send("room join");
    }

    /// What it hears from now up to and including `last`.
    Lines HearUntil(const std::string& last)
    {
        constexpr std::string_view MARK = "heard: ";
        Lines lines;
        while (lines.empty() || lines.back() != last) {
            const auto line = WaitForLine(MARK);
            if (!line)
                throw std::runtime_error(fmt::format("It ended before '{}':\n{}", last, Output()));
            lines.push_back(line->substr(line->find(MARK) + MARK.size()));
        }
        return lines;
    }

    // Reads up to the last expected line and compares everything on the way, so an extra line in
    // between fails too. `lines` must not be empty.
    void ExpectToHear(const Lines& lines) { EXPECT_EQ(HearUntil(lines.back()), lines); }
};

TEST(SeveralPrograms, ALateJoinerGetsTheReplayAndTheRoomOutlivesItsKilledMaster)
{
    const TemporaryFolder folder;
    const BackendProgram backend(folder / "backend");
    Visitor first(backend, folder / "first");
    first.ExpectToHear({"connected", "created", "joined"});
    Visitor second(backend, folder / "second");
    second.ExpectToHear({"connected", "joined"});

    // Object 10001 belongs to the room and 11001 to player 1. The difference counts below, when
    // player 1 is killed: only his own object goes with him.
    first.Send("room create for-room\nroom flash 10001\nroom create");
    const Lines replay = {"beacon 10001 woke with []", "beacon 10001 of the room", "beacon 10001 flashed 0 for 1",
                          "beacon 11001 woke with []", "beacon 11001 of 1"};
    second.ExpectToHear(replay);
    Visitor third(backend, folder / "third");
    third.ExpectToHear({"connected", "joined"});
    // The third joined after all this had happened, yet hears the same lines in the same order as
    // the second, who was there.
    third.ExpectToHear(replay);

    // A paused game outlasts the time in which the relay gives up on the killed one.
    third.Send("suspend");
    second.Send("room charge 10001");
    // Uses up this line, which has been waiting since the third came in, so that the succession
    // can be compared from its first line.
    second.ExpectToHear({"3 entered"});
    first.Kill();
    const Lines succession = {"master 2", "1 left", "beacon 11001 destroyed"};
    second.ExpectToHear(succession);
    // The third was suspended before the kill, so he learns of the succession only after he
    // resumes. The charge sent during his pause must reach him as well.
    third.Send("sleep 2\nresume\nwait charged 10001 within 60\nroom disconnect");
    third.ExpectToHear(succession);
    third.ExpectToHear({"left"});
    third.HearUntil("disconnected Requested");
    second.ExpectToHear({"3 left"});

    EXPECT_EQ(second.Finish(), 0) << second.Output();
    EXPECT_EQ(third.Finish(), 0) << third.Output();
}

TEST(SeveralPrograms, DelayAndLossKeepEveryReliableMessageOnceAndInOrder)
{
    // Divisible by three, so the last message is an event, which the sender hears too and can be
    // waited for.
    constexpr int LAST = 180;
    const TemporaryFolder folder;
    const BackendProgram backend(folder / "backend", {"--set", "relay.delay=0.15", "--set", "relay.loss=0.1"});
    Visitor sender(backend, folder / "sender");
    sender.HearUntil("joined");
    Visitor second(backend, folder / "second");
    second.HearUntil("joined");
    Visitor third(backend, folder / "third");
    // Both receivers must be in the room before the counting starts, so that they hear it live.
    second.HearUntil("3 entered");

    Lines numbers;
    Lines echoes;
    for (int n = 1; n <= LAST; ++n) {
        // The three kinds of message take turns: 1 is a room property, 2 a flash, 3 an event. One
        // list across all of them shows that the order also holds between the kinds.
        const Lines forms = {fmt::format("event 1 from 1: {}", n), fmt::format("room n={}", n),
                             fmt::format("beacon 10001 flashed {} for 1", n)};
        numbers.push_back(forms[n % 3]);
        if (n % 3 != 2)
            echoes.push_back(numbers.back());
    }

    sender.Send(fmt::format("room create\nroom count 10001 {}", LAST));
    for (Visitor* receiver : {&second, &third}) {
        receiver->HearUntil("beacon 10001 of 1");
        receiver->ExpectToHear(numbers);
    }
    Lines heardBySender = sender.HearUntil(numbers.back());
    // The sender's own flashes are left out here, as they are in `echoes`, so nothing is demanded
    // of their place among the rest.
    std::erase_if(heardBySender,
                  [](const std::string& line) { return !line.starts_with("event") && !line.starts_with("room"); });
    EXPECT_EQ(heardBySender, echoes);
}

} // namespace
