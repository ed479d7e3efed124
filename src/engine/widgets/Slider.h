#pragma once

#include "engine/widgets/Sizable.h"
#include "engine/widgets/Touchable.h"

namespace engine {

class Sprite;

/// A value from 0 (left or top) to 1 that the player sets by pressing or dragging. It is also a scroll area's bar.
class Slider : public Sized {
public:
    void Describe(Fields& field) override;

    float Value() const { return value; }
    void SetValue(float fraction);

    float Length() const;
    void SetLength(float length);

    /// Makes the thumb this part of the length, to show how much of a list is in view.
    void SetThumbShare(float share);

    /// Whenever the value really changes, also from code.
    Event<Ref<Slider>> changed;

protected:
    void OnWake() override;
    void OnResized() override { PlaceThumb(); }

private:
    float ThumbLength() const;
    /// From the start of the track.
    float ThumbDistance() const;
    float PointerDistance() const;
    void PlaceThumb();
    void Grab();
    void Follow();
    void LetGo();

    Ref<SceneObject> thumb;
    Ref<Sprite> fill; ///< Reaches from the start to the thumb.
    Ref<Touchable> item;
    MethodLink onChange;
    float value = 0;
    bool vertical = false;
    std::optional<float> thumbShare;
    std::optional<float> grip; ///< From the pointer to the thumb, while it is dragged.
};

} // namespace engine
