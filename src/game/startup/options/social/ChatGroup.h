#pragma once

#include "game/startup/options/SectionGroup.h"

/// Who may use the hangar's chat, complain in it, and ban for how long.
class ChatGroup : public SectionGroupOf<ChatGroup> {
public:
    ChatGroup() : SectionGroupOf("Chat", Need::Required) {}

    int ChatMinAccessLevel = 3;
    int ChatMinComplainLevel = 9;
    bool ChatIsComplaintsEnabled = true;
    int ChatModeratorAvailableBanTime = 3600; ///< Seconds.

private:
    void Read(const JsonPrefs& section) override;
    void ReportAbsence() const override { LogNoSection(false); }
};
