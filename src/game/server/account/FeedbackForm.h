/*
 * Declares the feedback page as a component that can be reached through a static reference.
 */
#pragma once

#include "game/Engine.h"

namespace engine {
class TextField;
}

/// The page on which a player writes to the support.
class FeedbackForm : public Component {
public:
    static constexpr int MAX_MESSAGE_LENGTH = 300;
    static constexpr int MAX_EMAIL_LENGTH = 320;

    static Ref<FeedbackForm> Instance() { return instance; }

    void Describe(Fields& field) override;

    void Show();
    void Close();
    void Report();

private:
    // Instance() has no form to give before this has run, and a form that wakes later takes the
    // place of an earlier one.
    void OnWake() override { instance = this; }
    void OnStart() override;

    static inline Ref<FeedbackForm> instance;

    Ref<TextField> messageTextInput;
    Ref<TextField> emailTextInput;
};
