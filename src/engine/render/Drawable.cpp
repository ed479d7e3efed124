#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// One that goes leaves a hole, so that hiding a page of hundreds does not shift the list for each of them.
std::vector<Drawable*>& List()
{
    static auto* const list = new std::vector<Drawable*>;
    return *list;
}

int holes = 0;

} // namespace

const std::vector<Drawable*>& Drawable::Shown()
{
    if (std::exchange(holes, 0) > 0) {
        std::erase(List(), nullptr);
        int slot = 0;
        for (Drawable* drawable : List())
            drawable->slot = slot++;
    }
    return List();
}

void Drawable::OnEnable()
{
    if (holes > CountOf(List()) / 2)
        Shown();
    slot = CountOf(List());
    List().push_back(this);
}

void Drawable::OnDisable()
{
    if (slot < 0)
        return;
    List()[std::exchange(slot, -1)] = nullptr;
    ++holes;
}

bool Drawable::IsSeenBy(const Camera& camera) const
{
    return IsActiveAndEnabled() && camera.Sees(WorldBounds(), Object().Layer());
}

bool Drawable::IsSeen() const
{
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) { return IsSeenBy(*camera); });
}

} // namespace engine
