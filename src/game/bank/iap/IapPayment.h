#pragma once

#include "vendors/store/Purchasing.h"

#include <chrono>
#include <string>

/// One completed purchase, as the store handed it over.
struct IapPayment {
    vendors::Product Product;
    std::string Receipt;
    std::chrono::system_clock::time_point Created;
};
