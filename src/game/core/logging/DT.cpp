#include "game/core/logging/DT.h"

#include "game/core/logging/Log.h"
#include "game/devtools/DebugPanel.h"

bool DT::Passes(int channel)
{
    return !debugsEnabled[0] || ItemAt(debugsEnabled, channel);
}

void DT::WriteLine(LogLevel level, const Tracked* context, std::string_view text)
{
    // A tester's lines, errors too, belong on his panel alone.
    if (useDebugPanelForLogging)
        return DebugPanel::Log(text);
    if (level == LogLevel::Error)
        ::Log::Error(text, context);
    else
        Logger::Write(level, text, context);
}
