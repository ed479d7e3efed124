#pragma once

#include "engine/navigation/Footprint.h"
#include "engine/navigation/NavigationMesh.h"

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <vector>

class dtLocalBoundary;
class dtObstacleAvoidanceQuery;
class dtPathCorridor;

namespace engine {

/// One who walks in a crowd: where he is on the mesh, and the way ahead of him.
class CrowdMember {
public:
    struct Traits {
        float speed = 3.5f;
        float acceleration = 16;
        float radius = 0.5f;
        float height = 1.8f;
        int areaMask = -1;
        int priority = 50; ///< The higher number gives way.
    };

    CrowdMember(const NavigationMesh& mesh, const Traits& traits, const NavigationMesh::Place& place);
    ~CrowdMember();

    Vector3 Position() const;
    Vector3 Velocity() const { return velocity; }

    /// A path that he had is pending from here on, and is found again at his next step.
    void MoveTo(const NavigationMesh::Place& place);

    /// Without a way to the place he is left with no path.
    bool HeadFor(const NavigationMesh::Place& place);
    void ClearPath();
    bool HasPath() const { return destination.has_value(); }
    bool IsPathPending() const { return pathPending; }
    void SetStopped(bool value) { stopped = value; }

    /// His position and then the corners ahead, at most `ahead` of them; empty without a path.
    std::vector<Vector3> Corners(int ahead = std::numeric_limits<int>::max()) const;

private:
    friend class Crowd;

    struct Detour {
        Vector2 around;
        bool toLeft;
        Vector2 lastHeadway;
        float stalled;
    };

    /// What a search for at most `most` corners ahead found, his own place and those next to him left out.
    struct CornerSearch {
        static constexpr int MOST = 3;
        int most = 0;
        int areaMask = 0;
        int count = 0;
        std::array<Vector3, MOST> corners;
        std::array<unsigned char, MOST> flags;
    };

    /// The bots and the crowd ask for the first corners several times between two changes of the corridor, so the last
    /// search is kept until the corridor changes. `most` is at most `CornerSearch::MOST`.
    const CornerSearch& SearchCorners(int most) const;
    int FindCorners(int most, Vector3* corners, unsigned char* flags) const;
    NavigationMesh::Place Here() const;
    bool IsWalking() const { return destination && !stopped; }
    Footprint StandingRoom() const;
    void KeepPathGood(float seconds);
    void Walk(Vector3 move);

    const NavigationMesh& mesh;
    const Traits& traits;
    std::unique_ptr<dtPathCorridor> corridor;
    std::unique_ptr<dtLocalBoundary> walls;
    mutable std::optional<CornerSearch> lastSearch; ///< Forgotten whenever the corridor changes.
    std::optional<NavigationMesh::Place> destination;
    std::optional<Detour> detour;
    Vector3 velocity;
    Vector3 wish;   ///< The velocity that he would take if nobody else walked.
    Vector3 choice; ///< The one that he takes among the others.
    float untilShortening = 0;
    float untilChoosing = 0;
    float lingered = 0;
    bool pathPending = false;
    bool stopped = false;
};

/// Steers its members along their paths, round obstacles and round each other.
///
/// It is put together from the corridors, boundaries and velocity sampling of Detour's crowd library. The library's own
/// loop knows neither priorities nor obstacles, and samples for members who are alone.
class Crowd {
public:
    Crowd();
    ~Crowd();

    void Step(std::span<CrowdMember* const> members, std::span<const Footprint> obstacles, float seconds);

private:
    void GatherHindrances(const CrowdMember& member, std::span<CrowdMember* const> members,
                          std::span<const Footprint> obstacles);
    Vector3 FindWish(CrowdMember& member, float seconds) const;
    Vector2 FindWayRound(CrowdMember& member, Vector2 goal, bool isDestination, float seconds) const;
    Vector3 AvoidWalkers(CrowdMember& member, std::span<CrowdMember* const> members, float seconds);
    static Vector2 FindPush(const CrowdMember& member, std::span<CrowdMember* const> members,
                            std::span<const Footprint> obstacles);

    std::unique_ptr<dtObstacleAvoidanceQuery> sampler;
    std::vector<Footprint> hindrances; ///< What stands near the member being steered, widened by his radius.
};

} // namespace engine
