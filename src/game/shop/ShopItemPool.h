#pragma once

#include "engine/async/Task.h"
#include "game/Engine.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class BodykitInEditor;

/// The catalogue of one kind of item. Each hangar builds its own at the first use, and it stays readable until the next
/// hangar's pool wakes, so battles ask it too: `ShopItemPool<Decal>::GetItemById(id)`.
template <class T>
class ShopItemPool : public Component {
public:
    using List = std::vector<std::shared_ptr<T>>;

    /// None outside the hangar.
    static Ref<ShopItemPool> Instance() { return instance; }

    /// Empty before the first hangar.
    static const List& Items()
    {
        static const List NONE;
        if (!items && instance)
            items = instance->GetItems();
        return items ? *items : NONE;
    }

    Task<List> Items_Async()
    {
        if (!items) {
            List built = co_await GetItems_Async();
            items = std::move(built);
        }
        co_return *items;
    }

    static std::shared_ptr<T> GetItemById(int id)
    {
        for (const std::shared_ptr<T>& item : Items()) {
            if (item && item->Id() == id)
                return item;
        }
        return nullptr;
    }

    virtual std::vector<Ref<BodykitInEditor>> ReferencedBodykits() const = 0;
    /// These two build the catalogue anew, and leave `Items` alone.
    virtual List GetItems() = 0;
    virtual Task<List> GetItems_Async() = 0;
    /// What is on sale now.
    virtual List GetActualItems() { return {}; }

    float MaxArmorGain = std::numeric_limits<float>::lowest();
    float MaxDamageGain = std::numeric_limits<float>::lowest();
    float MaxSpeedGain = std::numeric_limits<float>::lowest();
    float MaxROFGain = std::numeric_limits<float>::lowest();
    float MaxMagazineGain = std::numeric_limits<float>::lowest();
    float MaxReloadGain = std::numeric_limits<float>::lowest();

protected:
    void OnWake() override
    {
        instance = this;
        items.reset();
    }

private:
    static inline Ref<ShopItemPool> instance;
    static inline std::optional<List> items;
};
