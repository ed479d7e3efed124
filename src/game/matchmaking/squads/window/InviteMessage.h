/*
 * Declares the invitation's message, whose three buttons all end in Reply.
 */
#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

class LabelLocalizationAgent;
struct SquadInvite;

/// Asks the player whether he joins a squad.
class InviteMessage : public Component {
public:
    NAMED_ENUM(Answer, YES, NO, IGNORE);

    void Describe(Fields& field) override;
    void Show(const SquadInvite& invite, Delegate<Answer> answered);
    // Hiding the message directly sends no answer.
    void Hide() { Object().SetActive(false); }

private:
    void OnYes() { Reply(Answer::YES); }
    void OnNo() { Reply(Answer::NO); }
    void OnIgnore() { Reply(Answer::IGNORE); }
    void Reply(Answer answer);

    Ref<LabelLocalizationAgent> message;
    // Each Show replaces it, so only the invitation shown last is answered.
    Delegate<Answer> callback;
};
