#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One of our programs, running as a child of the test. It is killed when this object or the test goes.
/// Every wait gives up after two minutes with an exception that shows the program's output.
///
///     ChildProgram game("lumbrook", {"--headless", "--data-dir", folder.Path(), "--script", "-"});
///     game.Send("wait scene Hangar\nprint arrived");
///     ASSERT_TRUE(game.WaitForLine("arrived")) << game.Output();
///     EXPECT_EQ(game.Finish(), 0) << game.Output();
class ChildProgram {
public:
    /// `name` is a program in the test program's own folder.
    ChildProgram(const std::string& name, std::vector<std::string> arguments);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// Writes the lines, and a final line break, to the program's standard input.
    void Send(std::string_view lines);
    void CloseInput();

    /// The next line of standard output and error, which are read as one; none once the program has ended.
    std::optional<std::string> ReadLine();
    /// Reads up to the next line that contains `part`; none if the program ends first.
    std::optional<std::string> WaitForLine(std::string_view part);
    /// All that the program has written so far, read or not.
    std::string Output() const;

    /// The process id, for reading what the system counts of it.
    int Id() const { return process; }
    void Kill(int signal = SIGKILL);
    /// Waits for the end and gives the exit code, or 128 plus the number of the signal that ended the program.
    int Wait();
    /// Closes the input, which ends a script, and waits.
    int Finish();

private:
    bool HasEnded();

    int process = -1;
    int input = -1;
    int output = -1; ///< A file in memory, so that a program that nobody is reading never blocks.
    size_t readUpTo = 0;
    std::optional<int> exitCode;
};
