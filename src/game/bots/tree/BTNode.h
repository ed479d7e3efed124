#pragma once

#include <memory>
#include <string>

/// `Continue` means that the node is still running, and wants another tick.
enum class BTState { Failure, Success, Continue, Abort };

/// A node of a behaviour tree.
class BTNode : public std::enable_shared_from_this<BTNode> {
public:
    using Handle = std::shared_ptr<BTNode>;

    virtual ~BTNode() = default;
    virtual BTState Tick() = 0;

    /// For debugging; empty for a node that has nothing to tell.
    virtual std::string ToString() const { return {}; }
};
