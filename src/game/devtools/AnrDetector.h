#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/CalendarTime.h"
#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <string>

/// Logs as an error every gap between two frames that reaches a threshold: the main thread froze. A service of the
/// project, made from its settings object, which ticks once a frame.
class AnrDetector : public Asset {
public:
    void Describe(Fields& field) override;

    void Initialize();
    void Tick();
    void Dispose();

    /// "hh:mm:ss.fff tt": twelve hours and the half of the day.
    static std::string FormatTickTime(const CalendarTime& time);

    int FreezeCount() const { return _anrIndex; }

private:
    void OnFocusChanged(bool focused);

    float _freezeMinInterval = 0.5f;
    double _lastTimestamp = 0;
    int _anrIndex = 0;
    double m_timestamp = 0;
    double m_elapsed = 0;
    CalendarTime m_previousTickDateTime;
    Subscription ticks;
};
