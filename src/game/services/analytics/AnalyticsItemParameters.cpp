/*
 * Decides whether a purchase record can be reported: the first required text found empty gives a
 * warning and null, while a zero price or quantity is only logged.
 */
#include "game/services/analytics/AnalyticsItemParameters.h"

#include "game/Engine.h"

const AnalyticsItemParameters* AnalyticsItemParameters::Validate() const
{
    const auto refuse = [](const char* warning) {
        Logger::Warning(warning);
        return nullptr;
    };
    if (transactionID.empty())
        return refuse("No transaction ID provided - Item hit cannot be sent.");
    if (name.empty())
        return refuse("No name provided - Item hit cannot be sent.");
    if (sku.empty())
        return refuse("No SKU provided - Item hit cannot be sent.");

    if (price == 0)
        Logger::Info("Price in item hit is 0.");
    if (quantity == 0)
        Logger::Info("Quantity in item hit is 0.");
    // This points to the record itself, not to a copy, so it must not outlive it.
    return this;
}
