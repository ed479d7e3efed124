/*
 * Starts an Xvfb server and points this process at it through environment variables. Input goes
 * through xdotool, while focus and closing use short Xlib connections of their own.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Finds the display through DISPLAY, which the constructor sets. The connection closes with the
// returned pointer, and XCloseDisplay first sends what is still buffered.
auto Connect()
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("The virtual display does not answer");
    return display;
}

} // namespace

// The option -noreset matters because connections come and go: without it the server would reset
// whenever its last client left.
VirtualDisplay::VirtualDisplay()
    : server("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"})
{
    // It writes the number of a free display once it is ready.
    while (const auto line = server.ReadLine()) {
        // Other output may come first, so just a line made up of digits counts: "99" becomes the
        // display ":99".
        if (line->empty() || line->find_first_not_of("0123456789") != std::string::npos)
            continue;
        setenv("DISPLAY", (":" + *line).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("ALSOFT_DRIVERS", "null", true);
        return;
    }
    throw std::runtime_error("Xvfb did not start: " + server.Output());
}

VirtualDisplay::~VirtualDisplay()
{
    // Asked politely, it removes its socket.
    server.Kill(SIGTERM);
    server.Wait();
}

// Returns the tool's first line of output, or an empty string if it printed none.
std::string VirtualDisplay::Do(std::vector<std::string> arguments)
{
    ChildProgram tool("/usr/bin/xdotool", std::move(arguments));
    if (tool.Finish() != 0)
        throw std::runtime_error("xdotool failed: " + tool.Output());
    return tool.ReadLine().value_or("");
}

void VirtualDisplay::TakeFocusAway()
{
    XSetInputFocus(Connect().get(), None, RevertToNone, CurrentTime);
}

void VirtualDisplay::AskToClose(const std::string& window)
{
    // The window's own program is asked to close it, so it decides what happens. The empty event
    // mask sends the message to the client that created the window, and format 32 selects the
    // data.l fields.
    const auto display = Connect();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}
