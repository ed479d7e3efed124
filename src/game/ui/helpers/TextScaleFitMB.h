#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

/// Keeps the label of its object on one line, and shrinks it to its wrap width. After a new text, call `FitText`.
class TextScaleFitMB : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker);

    void FitText();

private:
    void OnWake() override { TurnFormattingOff(); }
    void OnStart() override { FitText(); }

    void TurnFormattingOff();
    Task<> OnLanguageChanged();
};
