#pragma once

#include "engine/value/Value.h"

#include <string_view>

namespace vendors {

/// Adds a line of JSON to "vendors/NAME.jsonl" in the data folder: what a local service keeps in place of sending it.
/// A journal that has grown large starts anew.
void WriteJournal(std::string_view name, const engine::ValueDictionary& entry);

} // namespace vendors
