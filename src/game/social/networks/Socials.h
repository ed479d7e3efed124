#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Socials {

struct ISocial {
    virtual ~ISocial() = default;
};

struct Facebook : ISocial {};
struct GooglePlay : ISocial {};
struct All {};

/// The names of the networks that the family of games knows. It fills itself at its first use.
namespace Core {

void Initialize();

/// False for a name that is there already.
bool RegisterNetwork(const std::string& name, std::shared_ptr<ISocial> network);
std::vector<std::string> RegisteredKeys();

} // namespace Core
} // namespace Socials
