/*
 * Flattens the boxes and cylinders of a mesh into outlines seen along its x axis. Flatten places
 * the eight corners of a part, drops their x and keeps the convex hull; ProfileOf does this for
 * each repeated copy, picks its colour and sorts the results for painting.
 */
#include "Profile.h"

#include "Node.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {

glm::vec3 ReadTriple(const Node& part, std::string_view key)
{
    const auto numbers = part.Find(key) ? part[key].Numbers(3) : std::vector<float>(3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points)
{
    std::ranges::sort(points, {}, [](glm::vec2 point) { return std::pair(point.x, point.y); });
    std::vector<glm::vec2> hull;
    // The first pass runs left to right along the lower side, the second back along the upper one;
    // start keeps the second from undoing the first.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (const glm::vec2& point : points) {
            while (hull.size() >= start + 2) {
                const glm::vec2 a = hull.back() - hull[hull.size() - 2], b = point - hull.back();
                // Only left turns stay, so duplicates and points along a straight edge drop out.
                if (a.x * b.y - a.y * b.x > 0)
                    break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

ProfilePart Flatten(const Node& part, glm::vec3 size, glm::vec3 place)
{
    const glm::quat turn(glm::radians(ReadTriple(part, "rotation")));
    const auto taper = part.Find("taper") ? part["taper"].Numbers(2) : std::vector<float>{1, 1};
    ProfilePart flat;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the sides: 5 is 101 in binary, so high x, low y and high z.
        glm::vec3 point = size * (glm::vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
        // The taper scales the top alone, and has to come before the turn, while y is still the
        // part's own.
        if (point.y > 0)
            point *= glm::vec3(taper[0], 1, taper[1]);
        point = turn * point + place;
        flat.outline.emplace_back(point.z, point.y);
        flat.nearness = std::max(flat.nearness, point.x);
    }
    flat.outline = ConvexHull(flat.outline);
    return flat;
}

} // namespace

std::vector<ProfilePart> ProfileOf(const Node& mesh)
{
    std::vector<ProfilePart> parts;
    for (const Node& part : mesh["parts"].items) {
        if (!part.Find("box") && !part.Find("cylinder"))
            part.Fail("a profile shows only boxes and cylinders");
        const glm::vec3 size = ReadTriple(part, part.Find("box") ? "box" : "cylinder");
        // With a repeat of 3, a step of 2 and a start at 0, the copies stand at 0, 2 and 4.
        for (float copy = 0; copy < part.Number("repeat", 1); ++copy) {
            parts.push_back(Flatten(part, size, ReadTriple(part, "at") + copy * ReadTriple(part, "step")));
            parts.back().color = part.Find("color") ? &part["color"] : &mesh["color"];
        }
    }
    std::ranges::stable_sort(parts, {}, &ProfilePart::nearness);
    return parts;
}
