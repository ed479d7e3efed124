/*
 * Fills the crew catalogue from the options, a crew a frame. The switches are read first; while
 * crews are off, the entries, the speed-up bands and the discounts are all skipped. Discounts come
 * last, because each offer is matched by id to a crew that must already be in place. Options
 * without the section leave the earlier state untouched.
 */
#include "game/customisation/crews/CrewsGroup.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/core/logging/Log.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/shop/catalogue/CatalogueLists.h"

#include <algorithm>

using CollectionExtensions::Extract;

Task<bool> CrewsGroup::TryTakePrefs_Async(JsonPrefs options)
{
    if (!options.Contains(parsingKey)) {
        co_await NextFrame();
        co_return true;
    }

    const JsonPrefs section(options.Value(parsingKey));
    // The present value is the default, so a section without the key keeps the switch as it was.
    isEnabled = section.ValueBool("isEnabled", isEnabled);
    if (isEnabled) {
        isNewFunctionalityEnabled = section.ValueBool("isNewFunctionalityEnabled", isNewFunctionalityEnabled);

        Value catalogue = options.ValueObjectDict("TanksData");
        if (JsonPrefs::Dictionary crews; Extract(catalogue, "crews", crews) && crews) {
            co_await ReadCrews(crews);
            ReadSpeedupBands(crews);
            catalogue.Remove("crews");
            co_await NextFrame();
        }
        AttachDiscounts(options.Value("DiscountOfferItems/CrewOffers"));
        co_await NextFrame();
    }
    SetIsSet(true);
    co_return true;
}

// `crews` is taken by value: `list` refers into it and is used across the waits between frames.
Task<> CrewsGroup::ReadCrews(Value crews)
{
    const Value& list = crews["info"];
    if (!list.IsList()) {
        Log::Error(crews.Has("info") ? "There is no data in key 'crews/info'" : "Invalid info in key 'crews/info'");
        co_return;
    }

    co_await NextFrame();
    OrderedMap<int, std::shared_ptr<CrewInfo>> read;
    for (const Value& entry : list.Items()) {
        const auto crew = std::make_shared<CrewInfo>(JsonPrefs(entry));
        read.Set(crew->Id(), crew);
        co_await NextFrame();
    }

    // Replaced only after the whole list is read, so whoever asks between frames still finds the
    // previous catalogue complete.
    infos = std::move(read);
    sortedByPosition = infos.Values();
    // Stable, so crews of equal position keep their order in `infos`.
    std::ranges::stable_sort(sortedByPosition, {}, &CrewInfo::Position);
    co_await NextFrame();
}

void CrewsGroup::ReadSpeedupBands(const Value& crews)
{
    JsonPrefs::Dictionary found;
    if (!Extract(crews, "speedupUpgradesPrices", found))
        return;

    const Value bands = found;
    if (!bands.Has("inventionTime") || !bands.Has("prices")) {
        Log::Error("Invalid info in key 'speedupUpgradesPrices'");
        return;
    }
    inventionTimes = CatalogueLists::Floats(bands["inventionTime"]);
    speedupPrices = CatalogueLists::Floats(bands["prices"]);
}

void CrewsGroup::AttachDiscounts(const Value& offers)
{
    for (const Value& entry : offers.Items()) {
        const JsonPrefs offer(entry);
        if (const auto crew = Item(offer.ValueInt("id", -1)))
            crew->SetDiscount(DiscountInfo(offer));
    }
}
