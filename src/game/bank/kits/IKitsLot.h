#pragma once

#include <memory>

/// A lot or page that shows one kit model, and draws it again when told.
template <class Model>
class IKitsLot {
public:
    virtual ~IKitsLot() = default;
    virtual void UpdateDataModel(const std::shared_ptr<Model>& model) = 0;
};
