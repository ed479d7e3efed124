#pragma once

#include <cstdint>
#include <string>

/// One item that was bought in the store, for analytics.
struct AnalyticsItemParameters {
    /// This record, or null, after a warning, if it lacks what a report needs.
    const AnalyticsItemParameters* Validate() const;

    std::string transactionID;
    std::string name;
    std::string productID;
    std::string sku;
    std::string category;
    std::string currencyCode;
    double price = 0;
    std::int64_t quantity = 0;
};
