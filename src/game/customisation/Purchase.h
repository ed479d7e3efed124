#pragma once

#include "game/server/http/Manager.h"

class HangarBuyingBox;
struct Price;

/// The steps that the purchases of modules, patterns and weapons share.
namespace Purchase {

/// Gets the answer, and whether the server agreed.
using FinishCallback = Delegate<const Http::Response&, bool>;

/// If the player cannot pay, opens the bank where that currency is sold.
bool IsAffordable(const Price& price);

/// Sends a request, during which the hangar is busy and the box's button is off.
void Send(const std::string& path, const WebForm& form, const Ref<HangarBuyingBox>& box, FinishCallback finish);

void ShowRefusal(const Http::Response& answer, Delegate<> onClose = nullptr);

} // namespace Purchase
