#pragma once

#include "engine/base/Event.h"

/// The running program's notices. Components also hear them as `OnFocus`, `OnPause` and `OnQuit`.
namespace engine::Application {

inline Event<bool> focusChanged;

/// True for a pause, false for a resume. No resume comes without a pause, and one more frame runs after a pause.
inline Event<bool> pauseChanged;

/// Raised after the last frame, before anything is destroyed.
inline Event<> quitting;

bool HasFocus();
bool IsPaused();

/// Asks to end the program when this frame is over.
void Quit();
bool IsQuitRequested();

// For the window and for scripts. The notices follow at the start of a frame.
void ReportFocus(bool focused);
void ReportPause(bool paused);

// For the frame loop.
void DeliverNotices();
void AnnounceQuit();

} // namespace engine::Application
