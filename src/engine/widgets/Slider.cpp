/*
 * Keeps a fraction and shows it by the places of a thumb and a fill along one axis. A press starts
 * Grab, which hooks Follow to the pointer updates; Follow turns the pointer's distance back into a
 * value until LetGo unhooks it. Dragging and code both change the value through SetValue, which
 * places the parts before it raises the event.
 */
#include "engine/widgets/Slider.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Sprite.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& field)
{
    Sized::Describe(field);
    field("value", value);
    field("vertical", vertical);
    field("thumb", thumb);
    field("fill", fill);
    field("onChange", onChange);
}

void Slider::OnWake()
{
    item = Object().GetOrAdd<Touchable>();
    item->keepsPointer = true;
    item->down += BIND(Grab);
    item->released += BIND(LetGo);
    PlaceThumb();
}

void Slider::SetValue(float fraction)
{
    fraction = std::isnan(fraction) ? 0 : Clamp01(fraction);
    if (std::exchange(value, fraction) == fraction)
        return;
    PlaceThumb();
    RaiseWithBound(*this, changed, onChange);
}

float Slider::Length() const
{
    return Size()[vertical];
}

void Slider::SetLength(float length)
{
    SetSize(vertical ? Vector2(Size().x, length) : Vector2(length, Size().y));
}

void Slider::SetThumbShare(float share)
{
    thumbShare = share;
    PlaceThumb();
}

float Slider::ThumbLength() const
{
    return thumb ? AreaOf(*thumb).value_or(Rect{}).Size()[vertical] : 0;
}

float Slider::ThumbDistance() const
{
    // The thumb's middle travels, so its ends stay on the track: length 200, thumb 40 and value
    // 0.25 give 60.
    return Lerp(ThumbLength() / 2, Length() - ThumbLength() / 2, value);
}

float Slider::PointerDistance() const
{
    const Vector3 point = Object().PointToLocal({item->PressWorldPosition(), Object().Position().z});
    return vertical ? Area().Max().y - point.y : point.x - Area().x;
}

void Slider::PlaceThumb()
{
    const auto stretch = [&](SceneObject& part, float length) {
        StretchObject(part, vertical ? std::nullopt : std::optional(length),
                      vertical ? std::optional(length) : std::nullopt);
    };
    const auto place = [&](SceneObject& part, float distance) {
        Vector3 position = part.LocalPosition();
        position[vertical] = vertical ? Area().Max().y - distance : Area().x + distance;
        part.SetLocalPosition(position);
    };

    constexpr float SHORTEST_THUMB = 48;
    // The thumb is stretched first, as its length enters ThumbDistance. A share of 0.05 of 400
    // would be 20, so 48 is asked for instead, but no more than the track's length.
    if (thumb && thumbShare)
        stretch(*thumb, std::min(std::max(Length() * *thumbShare, SHORTEST_THUMB), Length()));
    if (thumb)
        place(*thumb, ThumbDistance());
    if (fill) {
        stretch(fill->Object(), ThumbDistance());
        place(fill->Object(), ThumbDistance() / 2);
    }
}

void Slider::Grab()
{
    if (grip || !IsActiveAndEnabled() || !item->IsPressed())
        return;
    const float toThumb = ThumbDistance() - PointerDistance();
    // A press on the thumb keeps its distance to the pointer, so it does not jump; a press
    // elsewhere brings its middle to the pointer.
    grip = std::abs(toThumb) <= ThumbLength() / 2 ? toThumb : 0;
    Pointers::Updated() += BIND(Follow);
}

void Slider::Follow()
{
    if (grip)
        SetValue(InverseLerp(ThumbLength() / 2, Length() - ThumbLength() / 2, PointerDistance() + *grip));
}

void Slider::LetGo()
{
    Pointers::Updated() -= BIND(Follow);
    const Ref<Slider> self = this;
    // Follows once more while grip is still set, so that the place of the release counts.
    Follow();
    if (self)
        grip.reset();
}

} // namespace engine
