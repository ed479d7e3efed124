/*
 * Holds what was reported about focus and pauses apart from what the program has been told, and
 * DeliverNotices carries one over to the other. Focus keeps just the latest report, while pauses
 * queue up and leave one per call.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Lifecycle.h"

#include <deque>

namespace engine::Application {
namespace {

bool focused = true;
bool reportedFocus = true;
bool paused = false;
std::deque<bool> reportedPauses;
bool quitRequested = false;
bool quitAnnounced = false;

} // namespace

bool HasFocus()
{
    return focused;
}

bool IsPaused()
{
    return paused;
}

void Quit()
{
    quitRequested = true;
}

bool IsQuitRequested()
{
    return quitRequested;
}

void ReportFocus(bool hasFocus)
{
    reportedFocus = hasFocus;
}

void ReportPause(bool pause)
{
    // Compares with the last queued state, or the current one if none waits: while running,
    // reports of false, true, true queue a single true.
    if (pause != (reportedPauses.empty() ? paused : reportedPauses.back()))
        reportedPauses.push_back(pause);
}

void DeliverNotices()
{
    if (focused != reportedFocus) {
        focused = reportedFocus;
        Lifecycle::AnnounceFocus(focused);
        focusChanged(focused);
    }
    if (!reportedPauses.empty()) {
        paused = reportedPauses.front();
        reportedPauses.pop_front();
        Lifecycle::AnnouncePause(paused);
        pauseChanged(paused);
    }
}

void AnnounceQuit()
{
    if (std::exchange(quitAnnounced, true))
        return;
    Lifecycle::AnnounceQuit();
    quitting();
}

} // namespace engine::Application
