#pragma once

#include "engine/value/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace backend {

struct Call;

/// Parts of answers that many requests give alike, each kept between requests with its JSON text, under a key that
/// names everything besides the options document that the part was made from. Only the requests, one at a time, touch
/// it; an answer that is written after the service's lock shares what it took, which nothing changes once kept.
class KeptParts {
public:
    /// A few players' variants of each; beyond them all are made again.
    static constexpr size_t DEFAULT_BOUND = 16;

    explicit KeptParts(size_t bound = DEFAULT_BOUND) : bound(bound) {}

    /// The part kept under `key`, or else the one that `make` makes now and that is kept from then on. Its text goes
    /// with the answer of `call`, which must hold the part itself.
    engine::Value Get(Call& call, const std::string& key, const std::function<engine::Value()>& make);

    /// What the clock alone gives the keys at `now`, the same for every request of that second: `make` runs once a
    /// second.
    const std::string& AtSecond(int64_t now, const std::function<std::string()>& make);

    size_t Count() const { return parts.size(); }

private:
    struct Part {
        engine::Value value;
        std::shared_ptr<const std::string> text;
    };

    size_t bound;
    std::map<std::string, Part, std::less<>> parts;
    std::optional<int64_t> second;
    std::string secondsKey;
};

} // namespace backend
