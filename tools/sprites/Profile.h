#pragma once

#include <vector>

#include <glm/glm.hpp>

struct Node;

/// One part of a mesh as it is seen from its right side: x runs along the mesh's z.
struct ProfilePart {
    std::vector<glm::vec2> outline;
    const Node* color = nullptr;
    float nearness = 0;
};

/// The boxes and cylinders of a mesh file, from far to near. They point into `mesh`.
std::vector<ProfilePart> ProfileOf(const Node& mesh);
