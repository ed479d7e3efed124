#pragma once

#include "game/Engine.h"
#include "game/customisation/crews/CrewFlags.h"
#include "game/shop/prices/Price.h"

#include <cstdint>
#include <string>

namespace engine {
class Element;
}
class CrewsVM;

/// The display rules that the crews page's panels and the hangar's crew buttons share.
namespace CrewsShopDisplay {

/// Grouped digits, or nothing without a price.
std::string PriceText(const Price& price);
std::string StruckOut(const std::string& text);
/// The sprite of the screen's common atlas that a currency's icon shows: silver@2x or gold@2x.
std::string GetStyleBackground(PriceCurrency currency);
std::string TimerText(std::int64_t seconds);
/// Child i - 1 of the group carries the class while the rank is at least i.
void ShowRanks(const Ref<engine::Element>& group, int rank, const char* activeClass);
std::string PortraitName(const std::string& iconIndex);
void SetText(const Ref<engine::Element>& element, const std::string& text);
/// Hides a crew button's root until a state comes: false without a root, or without a pager to open the crews' page.
bool HideUntilStateComes(const Ref<engine::Element>& root);
/// A crew button's root carries its own class and those of the flags that its look follows.
void SetStateClasses(const Ref<engine::Element>& root, CrewFlags flags);
/// A crew button's sale flag: shown, with the deepest discount among the crews on sale, while any crew is on sale.
void ShowSaleFlag(const Ref<engine::Element>& root, const CrewsVM* crews);

} // namespace CrewsShopDisplay
