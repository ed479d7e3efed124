#pragma once

#include "game/Engine.h"

class LanguageFont;

/// Keeps the label of its object in the font of the player's language.
class LocalizationFontAgent : public Component {
public:
    /// Null changes nothing.
    void SetFontData(const std::shared_ptr<LanguageFont>& font);

protected:
    void OnWake() override;
    void OnDestroy() override;
};
