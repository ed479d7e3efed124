#pragma once

#include "engine/base/OrderedMap.h"
#include "game/media/voice/VoiceEventKey.h"

/// The quick commands that a player sends to the team.
class BattleChatCommands {
public:
    NAMED_ENUM(Id, Attack, Affirmative, HelpMe, NotInterfere, Negative, Thanks);

    static bool OnScreen();
    static void Hide();

    static inline const engine::OrderedMap<Id, VoiceEventKey> chatVoiceDict = {
        {Id::Attack, VoiceEventKey::ChatAttack},     {Id::Affirmative, VoiceEventKey::ChatAffirmative},
        {Id::HelpMe, VoiceEventKey::ChatHelpMe},     {Id::NotInterfere, VoiceEventKey::ChatNotInterfere},
        {Id::Negative, VoiceEventKey::ChatNegative}, {Id::Thanks, VoiceEventKey::ChatThanks},
    };
};
