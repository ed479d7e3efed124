#include "game/startup/options/services/MailruGCGroup.h"

void MailruGCGroup::Read(const JsonPrefs& section)
{
    AppId = section.ValueString("appId");
    Server = section.ValueString("server");
    LinkToInstaller = section.ValueString("linkToInstaller");
    CountOfCycles = section.ValueInt("countOfCycles", CountOfCycles);
    CountOfTryInCycle = section.ValueInt("countOfTryInCycle", CountOfTryInCycle);
    WaitingTimeInCycle = section.ValueFloat("waitingTimeInCycle", WaitingTimeInCycle);
    MultipleRatio = section.ValueFloat("multipleRatio", MultipleRatio);
}
