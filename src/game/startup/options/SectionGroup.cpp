/*
 * Loads a single group by the same draft and commit path as a batch, and decides from Need what a
 * present or a missing section does.
 */
#include "game/startup/options/SectionGroup.h"

#include "game/core/logging/Log.h"
#include "game/startup/options/GroupReading.h"

Task<bool> SectionGroup::TryTakePrefs_Async(JsonPrefs options)
{
    GroupReading reading;
    reading.Add(*this);
    co_await reading.Start(options);
    co_return reading.Commit();
}

bool SectionGroup::Take(const JsonPrefs& options)
{
    if (need == Need::Unchecked || options.Contains(parsingKey)) {
        const JsonPrefs section = FindSection(options);
        Read(section);
        // An incomplete section leaves the set flag alone yet still answers true. Only a missing
        // Required section answers false.
        if (IsComplete(section))
            SetIsSet(true);
    } else if (need == Need::Optional) {
        SetIsSet(true);
    } else if (need == Need::Required) {
        ReportAbsence();
        return false;
    }
    return true;
}

void SectionGroup::LogNoSection(bool isForRelease) const
{
    Log::Error(fmt::format("There is no '{}' section in options from server", parsingKey), isForRelease);
}
