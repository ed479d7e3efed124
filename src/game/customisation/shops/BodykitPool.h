/*
 * Builds shop items from the sources placed in the scene. GetItems sorts the sources, skips the
 * unusable ones, makes an item from each of the rest and raises the maxima on the way.
 * GetActualItems then filters that list for the current unit through IsOwned, which a derived pool
 * supplies. Derived pools also call Import before the build, so that the sources are filled first.
 */
#pragma once

#include "engine/content/Fields.h"
#include "game/core/tools/CatalogueImport.h"
#include "game/customisation/bodykits/BodykitInEditor.h"
#include "game/shop/ShopItemPool.h"
#include "game/startup/GameData.h"

#include <algorithm>

/// The catalogue of patterns or of weapons: an item for each active `Source` of the scene that the server describes.
template <class T, class Source>
class BodykitPool : public ShopItemPool<T> {
public:
    using List = ShopItemPool<T>::List;

    void Describe(Fields& field) override { field.Required("bodykitsInEditor", bodykitsInEditor); }

    std::vector<Ref<BodykitInEditor>> ReferencedBodykits() const override
    {
        return {bodykitsInEditor.begin(), bodykitsInEditor.end()};
    }

    List GetItems() override
    {
        // Sorts the member itself, not a copy. Sources with equal positions keep their order, so
        // the shop's order does not jump between calls.
        std::ranges::stable_sort(bodykitsInEditor, {}, [](const Ref<Source>& source) { return source->position; });
        List built;
        for (const Ref<Source>& source : bodykitsInEditor) {
            if (!source->Object().IsActiveSelf() || !source->isLoadedFromServer)
                continue;
            // Each call makes new items, so pointers from an earlier list do not refer to these.
            built.push_back(std::make_shared<T>(*source));
            TryUpdateMaxValues(*source);
        }
        return built;
    }

    Task<List> GetItems_Async() override { co_return this->GetItems(); }

    /// What the current unit may see, built anew.
    List GetActualItems() override
    {
        // The virtual call matters: it runs the derived GetItems, with its import, before the
        // filter.
        List visible = this->GetItems();
        std::erase_if(visible,
                      [&](const auto& item) { return (item->isHidden || item->isSpecial) && !IsOwned(item->id); });
        return visible;
    }

    // The maxima only ever rise here: after gains of 0.2 and 0.1 the maximum stays 0.2. The
    // `this->` is needed because the base class depends on T.
    void TryUpdateMaxValues(const BodykitInEditor& source)
    {
        this->MaxArmorGain = std::max(this->MaxArmorGain, source.armorGain);
        this->MaxDamageGain = std::max(this->MaxDamageGain, source.damageGain);
        this->MaxSpeedGain = std::max(this->MaxSpeedGain, source.speedGain);
        this->MaxROFGain = std::max(this->MaxROFGain, source.rofGain);
        this->MaxMagazineGain = std::max(this->MaxMagazineGain, source.magazineGain);
        this->MaxReloadGain = std::max(this->MaxReloadGain, source.reloadTimeGain);
    }

protected:
    virtual bool IsOwned(int id) const = 0;

    void Import(std::string_view list) const
    {
        HelpTools::ImportComponentsBodykitInEditor(bodykitsInEditor, GameData::vehiclesDataStorage, list);
    }

    std::vector<Ref<Source>> bodykitsInEditor;
};
