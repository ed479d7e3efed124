#pragma once

#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <memory>
#include <string>

class CorvaneProduct;

/// What is sold for real money. The section is itself the list.
class DonateCatalogGroup : public SectionGroupOf<DonateCatalogGroup> {
public:
    DonateCatalogGroup() : SectionGroupOf("DonateCatalog", Need::Unchecked) {}

    ValueList DonateCatalogStorage;
    OrderedMap<std::string, std::shared_ptr<const CorvaneProduct>> ProductCatalog; ///< By the product's id.

private:
    void Read(const JsonPrefs& section) override;
};
