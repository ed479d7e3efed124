#pragma once

#include "game/Engine.h"

#include <string_view>

class BattleTutorial;
class StretchImageByText;

namespace engine {
class Sprite;
}

/// The battle tutorial's lessons for keyboard and mouse, which show pictures of keys beside the tutor's message.
class BattleTutorial_PC_Part : public Component {
public:
    void Describe(Fields& field) override;
    virtual Routine Lessons() = 0;

protected:
    BattleTutorial_PC_Part() = default;

    void OnStart() override;
    void SetBtnsSprite(Sprite& sprite, std::string_view name) const;
    Routine HideTutorMessage();

    Ref<BattleTutorial> battleTutorial;
    Ref<Sprite> spr;
    Ref<Sprite> sprAlt;

private:
    /// Puts `spr` after the text, and widens the frame by half of it.
    void Align() const;

    Ref<StretchImageByText> imageStretcher;
    float sprXPadding = 20;
    float defaultAddToTextLength = 0;
};
