#pragma once

#include <memory>

namespace engine {

/// Ties a texture or mesh to its copy in video memory, which is made when it is first drawn and freed some time after
/// the key has gone. A copied key is a new one.
class GpuKey {
public:
    GpuKey() = default;
    GpuKey(const GpuKey&) {}
    GpuKey& operator=(const GpuKey& other)
    {
        if (this != &other)
            Renew();
        return *this;
    }

    /// Gives up the copy in video memory.
    void Renew() { token = std::make_shared<char>(); }
    const std::shared_ptr<char>& Token() const { return token; }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};

} // namespace engine
