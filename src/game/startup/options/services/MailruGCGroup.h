#pragma once

#include "game/startup/options/SectionGroup.h"

#include <string>

/// The game's identity at the Mail.ru game centre, and how patiently it is asked.
class MailruGCGroup : public SectionGroupOf<MailruGCGroup> {
public:
    MailruGCGroup() : SectionGroupOf("MailruGC", Need::Quiet) {}

    std::string AppId;
    std::string Server;
    std::string LinkToInstaller;
    int CountOfCycles = 3;
    int CountOfTryInCycle = 6;
    float WaitingTimeInCycle = 6;
    float MultipleRatio = 1.5f;

private:
    void Read(const JsonPrefs& section) override;
};
