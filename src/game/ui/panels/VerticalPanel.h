#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

class PanelButton;

/// Stacks buttons, and stacks them again whenever one is shown or hidden.
class VerticalPanel : public Component {
public:
    NAMED_ENUM(AlignType, Top, Center, Bottom);

    static constexpr int AT_END = -1;

    void Describe(Fields& field) override;

    void AddButton(const Ref<PanelButton>& button, int index = AT_END);
    int GetActiveButtonsCount() const;
    const std::vector<Ref<PanelButton>>& Buttons() const { return buttons; }
    float SpaceBetweenButtons() const { return spaceBetweenButtons; }

    /// While the panel is hidden this waits until it shows.
    void Align();

protected:
    static constexpr float UP = 1;
    static constexpr float DOWN = -1;

    void OnStart() override;
    void OnEnable() override;

    virtual void PlaceButtons();
    virtual void AlignByTop();
    virtual void AlignByBottom();
    virtual void AlignByCenter();
    void StackFrom(float y, float direction);

    /// Of the buttons that show, each with the space after it.
    float StackHeight() const;

    float startYPos = 0;
    AlignType alignBy = AlignType::Top;
    std::vector<Ref<PanelButton>> buttons;

private:
    void ListenTo(PanelButton& button);

    float spaceBetweenButtons = 10;
    bool doAlignOnEnable = false;
};
