#include "game/startup/options/offers/DonateCatalogGroup.h"

#include "game/bank/products/CorvaneProduct.h"

void DonateCatalogGroup::Read(const JsonPrefs& section)
{
    ProductCatalog.clear();
    DonateCatalogStorage = section.Data().Items();
    for (const Value& entry : DonateCatalogStorage) {
        const auto product = std::make_shared<const CorvaneProduct>(JsonPrefs(entry));
        ProductCatalog.Add(product->ID(), product);
    }
}
