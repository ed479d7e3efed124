#pragma once

#include "engine/base/Enum.h"

/// The products' interfaces. Each has the name of its `Game`, which the conversions rely on.
NAMED_ENUM(Interface, Vornbeck, Quellmoor, Pashdale, Ulverin, Brennock, Elsmark, Norrevale, Halvering, Tessaly = 9,
           Ostravel, Wendlow, Pirrenay, Yarrowell, Lumbrook, Qessa, Dromell, Ambervane, Kestwyn, Frayle, Tarvik2);
