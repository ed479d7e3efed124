/*
 * Turns script text into a queue of steps, from a whole file in the constructor or from the
 * standard input piece by piece. Both ways end in ReadLine, which queues a step or, for an
 * include, reads the named file on the spot, so its steps land between those around it.
 */
#include "app/script/ScriptReader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace app {

ScriptReader::ScriptReader(const std::string& source) : inputOpen(source == "-")
{
    if (!inputOpen)
        ReadFile(source);
}

void ScriptReader::ReadInput(int waitMilliseconds)
{
    pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
    // Nothing to read yet leaves the input open for a later call.
    if (poll(&input, 1, waitMilliseconds) <= 0)
        return;

    char buffer[4096];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    inputOpen = count > 0;

    // The end of the input counts as a line break, so a last line without one is still read.
    for (const char byte : inputOpen ? std::string_view(buffer, count) : "\n") {
        if (byte == '\n')
            ReadLine(std::exchange(unfinishedLine, {}), "stdin", ++inputLines);
        else
            unfinishedLine += byte;
    }
}

void ScriptReader::ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file))
        throw ScriptError(fmt::format("cannot read the script {}", file.string()));
    const auto identity = std::filesystem::weakly_canonical(file);
    // Only the files being read right now are listed, so a file may be included twice in a row,
    // but not from within itself.
    if (std::ranges::count(openFiles, identity) > 0)
        throw ScriptError(fmt::format("{} includes itself", file.string()));

    openFiles.push_back(identity);
    int number = 0;
    for (std::string text; std::getline(stream, text);)
        ReadLine(text, file, ++number);
    openFiles.pop_back();
}

void ScriptReader::ReadLine(const std::string& text, const std::filesystem::path& file, int number)
{
    const std::string place = fmt::format("{}:{}", file.string(), number);
    try {
        ScriptLine line(text);
        if (line.Accept("include")) {
            const std::string name = line.WordOrText("a file");
            line.ExpectEnd();
            // The name is relative to the including file; for the standard input, to the working
            // directory.
            ReadFile(file.parent_path() / name);
        } else if (!line.AtEnd()) {
            entries.push_back({place, text, ReadStep(line)});
        }
    } catch (const std::exception& error) {
        // Each include adds its own place in front, as in "a:3: b:1: reason".
        throw ScriptError(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace app
