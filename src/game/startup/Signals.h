#pragma once

#include <string>

// The signals of the project's signal bus.

/// The hangar's pager has switched pages.
struct PageChangedSignal {
    std::string prevPage;
    std::string curPage;
};
