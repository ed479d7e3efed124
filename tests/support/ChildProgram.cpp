/*
 * Runs a program from the test program's own folder as a forked child, feeds it through a socket
 * and collects its output and errors in one file in memory. Reading doesn't empty that file:
 * ReadLine and WaitForLine move `readUpTo` forward over it, while Output starts from its
 * beginning. The waits poll with WaitUntil, and HasEnded collects the child's status once and
 * keeps it in `exitCode`. From then on the process id may belong to another process, so Kill and
 * the destructor look at `exitCode` first.
 */
#include "support/ChildProgram.h"

#include "support/TestsMoment.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto PATIENCE = 120s;
constexpr int CANNOT_START = 127;
constexpr int SIGNALLED = 128;

/// The tests' moment, plus the time since this test started its first program, so that programs which play together
/// agree on the date; a test that wants today's date gives `--set clock.start=` itself.
std::string ClockStart()
{
    static const auto firstStart = std::chrono::steady_clock::now();
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - firstStart);
    const engine::CalendarTime start =
        engine::CalendarTime::FromUnixMilliseconds(TestsMoment().UnixMilliseconds() + since.count());
    return "clock.start=" + start.ToString("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'");
}

int Checked(int result, const char* call)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

std::string ReadFrom(int file, size_t offset)
{
    std::string text;
    char buffer[16384];
    while (const ssize_t count = Checked(pread(file, buffer, sizeof buffer, offset + text.size()), "pread"))
        text.append(buffer, count);
    return text;
}

template <class Condition>
void WaitUntil(const ChildProgram& program, Condition holds)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Gave up waiting for a program that wrote:\n" + program.Output());
        std::this_thread::sleep_for(2ms);
    }
}

} // namespace

ChildProgram::ChildProgram(const std::string& name, std::vector<std::string> arguments)
{
    // First, so that a test's own clock.start wins. The game's programs take it; the system's and the tools do not.
    if (name.starts_with("lumbrook"))
        arguments.insert(arguments.begin(), {"--set", ClockStart()});
    // Inserted last so that it comes first, as execv's argv[0]: for lumbrook, `--headless` becomes
    // the path, `--set`, `clock.start=...`, `--headless`.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    // Unlike a pipe, a socket can be written without a signal when the program has ended.
    int ends[2];
    // The dup2 copies below don't carry close-on-exec, so the program keeps them and loses the
    // originals. Programs started later don't inherit this input either, which would hold it open
    // after CloseInput.
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");
    input = ends[0];
    output = Checked(memfd_create("output", MFD_CLOEXEC), "memfd_create");
    Checked(fcntl(output, F_SETFL, O_APPEND), "fcntl");

    process = Checked(fork(), "fork");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(words[0], words.data());
        // Reached when execv fails. _exit skips the exit handlers and stream buffers that fork
        // copied from the test.
        _exit(CANNOT_START);
    }
    close(ends[1]);
}

ChildProgram::~ChildProgram()
{
    if (!exitCode) {
        Kill();
        waitpid(process, nullptr, 0);
    }
    CloseInput();
    close(output);
}

void ChildProgram::Send(std::string_view lines)
{
    const std::string text = std::string(lines) + '\n';
    send(input, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProgram::CloseInput()
{
    if (input >= 0)
        close(std::exchange(input, -1));
}

std::optional<std::string> ChildProgram::ReadLine()
{
    std::string rest;
    WaitUntil(*this, [&] {
        // The end is checked before the read, so that once `ended` is true the read sees
        // everything. The other way round, a last line written between the two would be lost.
        const bool ended = HasEnded();
        rest = ReadFrom(output, readUpTo);
        return ended || rest.find('\n') != std::string::npos;
    });
    if (rest.empty())
        return std::nullopt;
    std::string line = rest.substr(0, rest.find('\n'));
    // A last line without a break, say `abc`, moves this on by four, one past the end of the file;
    // the next read finds nothing there, and ReadLine returns none.
    readUpTo += line.size() + 1;
    return line;
}

std::optional<std::string> ChildProgram::WaitForLine(std::string_view part)
{
    std::optional<std::string> line;
    WaitUntil(*this, [&] {
        // Goes through the lines already written in one poll, without a 2 ms sleep for each.
        do
            line = ReadLine();
        while (line && line->find(part) == std::string::npos && !ReadFrom(output, readUpTo).empty());
        return !line || line->find(part) != std::string::npos;
    });
    return line;
}

std::string ChildProgram::Output() const
{
    return ReadFrom(output, 0);
}

void ChildProgram::Kill(int signal)
{
    if (!exitCode)
        kill(process, signal);
}

int ChildProgram::Wait()
{
    WaitUntil(*this, [&] { return HasEnded(); });
    return *exitCode;
}

int ChildProgram::Finish()
{
    CloseInput();
    return Wait();
}

bool ChildProgram::HasEnded()
{
    int status = 0;
    // WNOHANG gives 0 while the child runs. An exit code of 3 stays 3; an end by SIGKILL, signal
    // 9, gives 137.
    if (!exitCode && waitpid(process, &status, WNOHANG) == process)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
    return exitCode.has_value();
}
