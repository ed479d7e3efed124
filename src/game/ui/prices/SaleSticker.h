#pragma once

#include "engine/base/Format.h"
#include "game/Engine.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// The label on something that is on sale. Its template has the wording, and callers give the numbers.
class SaleSticker : public Component {
public:
    void Describe(Fields& field) override;

    void SetText(const std::string& text);
    void SetActive(bool active) { sprSaleSticker->SetActive(active); }
    /// Whether its label reads colour codes, so that callers may colour a part of the text.
    bool UsesInlineStyling() const;

    /// Values that don't fit the template's format are logged, and empty the label.
    template <class... Values>
    void SetTextWithFormatString(const Values&... values)
    {
        ShowFormatted([&] { return Format(formatString, values...); });
    }

private:
    void ShowFormatted(const std::function<std::string()>& format);

    Ref<SceneObject> sprSaleSticker;
    Ref<Label> lblSaleText;
    std::string formatString;
};
