/*
 * Collects log lines in one shared panel and draws them with immediate-mode widgets. `Log` may be
 * called from any thread, but the list is touched on the main thread, where `Append` adds to the
 * current instance. The wrapper's active state decides whether `OnGui` draws the list or just the
 * toggle button.
 */
#include "game/devtools/DebugPanel.h"

#include "engine/async/Worker.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Gui.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"

REGISTER_COMPONENT(DebugPanel);

void DebugPanel::Log(std::string_view text)
{
    // The posted task owns a copy of the text, since the caller's view may be gone by the time it
    // runs.
    if (!Workers::IsMainThread())
        return Workers::PostToMainThread([line = std::string(text)] { Append(line); });
    Append(std::string(text));
}

void DebugPanel::Append(std::string text)
{
    // Through the log itself: the channels would send it back here.
    if (!instance)
        return ::Log::Error("Instance = NULL. Cant Log to DebugPanel!");
    instance->listLog.push_back(std::move(text));
}

void DebugPanel::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Method(BIND(Clear));
    field.Method(BIND(Toggle));
}

void DebugPanel::OnWake()
{
    // The first panel to wake stays the instance; a later one does not replace it.
    if (!instance)
        instance = this;
    wrapper->SetActive(DT::useDebugPanelForLogging);
    Gui::Subscribe(*this, BIND(OnGui));
}

void DebugPanel::OnDestroy()
{
    // A panel that never became the instance must not clear it for the one that did.
    if (instance == this)
        instance = nullptr;
}

void DebugPanel::Toggle()
{
    wrapper->SetActive(!wrapper->IsActiveSelf());
}

void DebugPanel::OnGui()
{
    const GuiStyle& button = Gui::Skin().button;
    const GuiStyle& label = Gui::Skin().label;
    Gui::Column column(Rect::FromMinMax({0, 0}, Screen::Size()));
    if (column.Button("Show/Hide", {.minWidth = BUTTON_MIN_WIDTH}))
        Toggle();
    // The toggle button is drawn before this check, so a hidden panel can be opened again.
    if (!wrapper->IsActiveSelf())
        return;

    const float lineHeight = Gui::LineHeight(label);
    const float clearHeight = Gui::LineHeight(button);
    const auto lines = static_cast<float>(listLog.size());
    const Vector2 content(static_cast<float>(Screen::Width()), lines * lineHeight + clearHeight);
    const float viewHeight = static_cast<float>(Screen::Height()) - column.Top();
    scroolPos = column.BeginScrollView(scroolPos, content);

    // Thousands of lines are common, and only a window's worth of them is on the screen.
    const int first = std::clamp(FloorToInt(scroolPos.y / lineHeight), 0, static_cast<int>(listLog.size()));
    const int last =
        std::clamp(CeilToInt((scroolPos.y + viewHeight) / lineHeight), first, static_cast<int>(listLog.size()));
    Gui::Column& inner = column.Inner();
    inner.Space(static_cast<float>(first) * lineHeight);
    for (int index = first; index < last; ++index)
        inner.Label(listLog[index], {.minWidth = static_cast<float>(Screen::Width())});
    // The two spaces stand in for the skipped lines, keeping the drawn ones at their true offset
    // and the Clear button at the end.
    inner.Space(static_cast<float>(static_cast<int>(listLog.size()) - last) * lineHeight);
    if (inner.Button("Clear", {.minWidth = BUTTON_MIN_WIDTH}))
        Clear();
    column.EndScrollView();
}
