#pragma once

#include "engine/base/Enum.h"

/// Which box the main menu shows for the selected item.
NAMED_ENUM(ActionBoxType, None, Buy, Install, Installed, Deliver, Inaccessible, Rent, Renting, Rented, Sale, RentSale,
           FreeTank, ComingSoon, BaseKit);
