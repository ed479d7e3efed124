#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"
#include "game/Engine.h"

/// The base of a component of which one serves the whole program. If no scene holds one, a temporary one is made.
template <class T>
class SceneSingleton : public Component {
public:
    static Ref<T> Instance()
    {
        if (!instance)
            Adopt(FindOrCreate());
        return instance;
    }

protected:
    /// Called once, when a component becomes the instance.
    virtual void Init() {}

    void OnWake() override { Adopt(static_cast<T*>(this)); }
    void OnQuit() override { instance = nullptr; }

private:
    // Only T can derive from SceneSingleton<T>, so that a copied declaration cannot share another type's instance.
    SceneSingleton() = default;
    friend T;

    static Ref<T> FindOrCreate()
    {
        if (const Ref<T> found = Scenes::FindFirst<T>())
            return found;

        const std::string name = TypeName(typeid(T));
        Logger::Info("No instance of " + name + ", a temporary one is created.");
        const Ref<T> made = SceneObject::Create("Temp Instance of " + name)->Add<T>();
        if (!made)
            Logger::Info("Problem during the creation of " + name);
        return made;
    }

    /// A new component has adopted itself already, as it woke.
    static void Adopt(const Ref<T>& candidate)
    {
        if (instance || !candidate)
            return;
        instance = candidate;
        static_cast<SceneSingleton&>(*candidate).Init();
    }

    static inline Ref<T> instance;
};
