#include "game/media/pools/Pool.h"

#include "engine/content/Resources.h"
#include "game/battle/GameManager.h"
#include "game/media/pools/PoolObject.h"

#include <algorithm>

Pool::Pool(std::string resourcePath)
    : path(std::move(resourcePath)),
      asset(Resources::LoadTemplate(fmt::format("{}/{}", GameManager::CurrentResourcesFolder(), path))),
      parent(SceneObject::Create("Pool_" + path))
{
}

Ref<PoolObject> Pool::GetObject(bool waitForEnd)
{
    Ref<PoolObject> object = TakeIdle();
    if (!object)
        object = MakeCopy();

    object->OnTakenFromPool(waitForEnd);
    if (object->Object().Parent() != parent)
        object->Object().SetParent(parent, Keep::World);
    return object;
}

void Pool::ReturnObject(const Ref<PoolObject>& object)
{
    // A prewarmed effect, and one that its trigger gives back, returns once more when it has played out.
    if (std::ranges::find(objects, object) != objects.end())
        return;

    objects.push_back(object);
    object->OnReturnedToPool();
}

Ref<PoolObject> Pool::TakeIdle()
{
    // One that was hung under a unit may have been destroyed with it.
    std::erase_if(objects, [](const Ref<PoolObject>& object) { return !object; });
    if (objects.empty())
        return nullptr;

    const Ref<PoolObject> object = objects.front();
    objects.erase(objects.begin());
    return object;
}

Ref<PoolObject> Pool::MakeCopy() const
{
    if (!asset || !asset->Get<PoolObject>())
        throw MissingReference(fmt::format("The pool '{}' has no template with a PoolObject", path));

    const Ref<PoolObject> copy = asset->Copy()->Get<PoolObject>();
    copy->SetPoolKey(path);
    return copy;
}
