#include "engine/navigation/Crowd.h"

#include "engine/navigation/AreaFilter.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

constexpr int MAX_CORRIDOR_POLYGONS = 1025;
constexpr int MAX_CORNERS = 128;
/// How far ahead the crowd looks for the next corner when the remembered search has too few.
constexpr int CORNERS_AHEAD = 4;
constexpr int MAX_NEIGHBOURS = 16;
constexpr int MAX_WALLS = 8;
constexpr float SIGHT = 4;
constexpr float WALL_SIGHT = 3;
constexpr float CLEARANCE = 0.1f;
constexpr float ARRIVAL_DISTANCE = 0.05f;
constexpr float PATIENCE = 1;
constexpr float SHORTENING_PERIOD = 0.5f;
constexpr float SHORTENING_RANGE = 20;
constexpr float CHOOSING_PERIOD = 0.05f;

constexpr dtObstacleAvoidanceParams SAMPLING{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 2.5f,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 3};

Vector2 Flat(Vector3 point)
{
    return {point.x, point.z};
}

Vector3 Level(Vector2 move)
{
    return {move.x, 0, move.y};
}

/// Whether something stands on the walker's floor and within `range` of him.
bool IsNear(const Footprint& thing, Vector3 feet, float height, float range)
{
    const Vector2 offset = thing.centre - Flat(feet);
    const float reach = thing.Reach() + range;
    return thing.top > feet.y && thing.bottom < feet.y + height && Dot(offset, offset) < reach * reach;
}

} // namespace

CrowdMember::CrowdMember(const NavigationMesh& mesh, const Traits& traits, const NavigationMesh::Place& place)
    : mesh(mesh),
      traits(traits),
      corridor(std::make_unique<dtPathCorridor>()),
      walls(std::make_unique<dtLocalBoundary>())
{
    corridor->init(MAX_CORRIDOR_POLYGONS);
    MoveTo(place);
}

CrowdMember::~CrowdMember() = default;

Vector3 CrowdMember::Position() const
{
    const float* position = corridor->getPos();
    return {position[0], position[1], position[2]};
}

NavigationMesh::Place CrowdMember::Here() const
{
    return {corridor->getFirstPoly(), Position()};
}

Footprint CrowdMember::StandingRoom() const
{
    const Vector3 feet = Position();
    return {.centre = Flat(feet), .radius = traits.radius, .bottom = feet.y, .top = feet.y + traits.height};
}

void CrowdMember::MoveTo(const NavigationMesh::Place& place)
{
    corridor->reset(place.polygon, &place.point.x);
    lastSearch.reset();
    walls->reset();
    pathPending = HasPath();
}

bool CrowdMember::HeadFor(const NavigationMesh::Place& place)
{
    const std::vector<unsigned> polygons = mesh.FindPolygons(Here(), place, traits.areaMask);
    if (polygons.empty()) {
        ClearPath();
        return false;
    }
    corridor->setCorridor(&place.point.x, polygons.data(), static_cast<int>(polygons.size()));
    lastSearch.reset();
    destination = place;
    pathPending = false;
    return true;
}

void CrowdMember::ClearPath()
{
    destination.reset();
    detour.reset();
    lingered = 0;
    MoveTo(Here());
    velocity = wish = choice = Vector3();
}

std::vector<Vector3> CrowdMember::Corners(int ahead) const
{
    if (!destination || ahead < 1)
        return {};
    if (pathPending) {
        std::vector<Vector3> path = mesh.FindPath(Position(), destination->point, traits.areaMask);
        path.resize(std::min<size_t>(path.size(), size_t{1} + ahead));
        return path;
    }

    const auto take = [&](const Vector3* found, int count) {
        const int kept = std::min(count, ahead);
        std::vector<Vector3> corners;
        corners.reserve(1 + std::max(kept, 1));
        corners.push_back(Position());
        if (kept == 0)
            corners.push_back(destination->point);
        corners.insert(corners.end(), found, found + kept);
        return corners;
    };
    // The way is pulled straight corner by corner from where he stands, so a search that stops early finds the first
    // corners of the whole way; it asks for one more than he wants, his own place, which is left out. Only when corners
    // next to him are left out as well, and too few remain, is the way searched whole.
    const int room = std::min(corridor->getPathCount() + 2, MAX_CORNERS);
    const int asked = ahead < room ? std::min(std::max(ahead + 1, CornerSearch::MOST), room) : room;
    if (asked <= CornerSearch::MOST) {
        const CornerSearch& search = SearchCorners(asked);
        const bool isWhole = search.count > 0 && (search.flags[search.count - 1] & DT_STRAIGHTPATH_END);
        if (search.count >= ahead || asked == room || isWhole)
            return take(search.corners.data(), search.count);
    }
    std::array<Vector3, MAX_CORNERS> found;
    std::array<unsigned char, MAX_CORNERS> flags;
    return take(found.data(), FindCorners(room, found.data(), flags.data()));
}

const CrowdMember::CornerSearch& CrowdMember::SearchCorners(int most) const
{
    if (!lastSearch || lastSearch->most != most || lastSearch->areaMask != traits.areaMask) {
        lastSearch.emplace(CornerSearch{.most = most, .areaMask = traits.areaMask});
        lastSearch->count = FindCorners(most, lastSearch->corners.data(), lastSearch->flags.data());
    }
    return *lastSearch;
}

int CrowdMember::FindCorners(int most, Vector3* corners, unsigned char* flags) const
{
    const dtQueryFilter filter = AreaFilter(traits.areaMask);
    std::array<dtPolyRef, MAX_CORNERS> polygons;
    return corridor->findCorners(&corners->x, flags, polygons.data(), most, &mesh.Query(), &filter);
}

/// Steering round things drags the corridor along, so now and then it is pulled straight again.
void CrowdMember::KeepPathGood(float seconds)
{
    if (pathPending && destination)
        HeadFor(*destination);
    untilShortening -= seconds;
    if (!IsWalking() || untilShortening > 0)
        return;

    untilShortening = SHORTENING_PERIOD;
    const dtQueryFilter filter = AreaFilter(traits.areaMask);
    corridor->optimizePathTopology(&mesh.Query(), &filter);
    lastSearch.reset();
    // Only the corner after the next is looked towards.
    const std::vector<Vector3> corners = Corners(2);
    corridor->optimizePathVisibility(&corners[std::min<size_t>(2, corners.size() - 1)].x, SHORTENING_RANGE,
                                     &mesh.Query(), &filter);
    lastSearch.reset();
}

void CrowdMember::Walk(Vector3 move)
{
    if (move == Vector3())
        return;
    const dtQueryFilter filter = AreaFilter(traits.areaMask);
    const Vector3 target = Position() + move;
    corridor->movePosition(&target.x, &mesh.Query(), &filter);
    lastSearch.reset();
    if (!destination)
        MoveTo(Here());
}

Crowd::Crowd() : sampler(std::make_unique<dtObstacleAvoidanceQuery>())
{
    sampler->init(MAX_NEIGHBOURS, MAX_WALLS);
}

Crowd::~Crowd() = default;

void Crowd::Step(std::span<CrowdMember* const> members, std::span<const Footprint> obstacles, float seconds)
{
    for (CrowdMember* member : members) {
        member->KeepPathGood(seconds);
        if (member->IsWalking()) {
            GatherHindrances(*member, members, obstacles);
            member->wish = FindWish(*member, seconds);
        }
    }
    for (CrowdMember* member : members) {
        if (member->IsWalking()) {
            const Vector3 change = AvoidWalkers(*member, members, seconds) - member->velocity;
            member->velocity += ClampLength(change, member->traits.acceleration * seconds);
        } else {
            member->velocity = member->wish = member->choice = Vector3();
        }
    }
    for (CrowdMember* member : members) {
        member->Walk(member->velocity * seconds);
        member->Walk(Level(FindPush(*member, members, obstacles)));
    }
}

void Crowd::GatherHindrances(const CrowdMember& member, std::span<CrowdMember* const> members,
                             std::span<const Footprint> obstacles)
{
    hindrances.clear();
    const auto consider = [&, feet = member.Position()](const Footprint& thing) {
        if (IsNear(thing, feet, member.traits.height, SIGHT))
            hindrances.push_back(thing.Widened(member.traits.radius));
    };
    std::ranges::for_each(obstacles, consider);
    for (const CrowdMember* other : members) {
        if (!other->IsWalking())
            consider(other->StandingRoom());
    }
}

/// Ends the path when the member has arrived, or is as near as whatever stands on his destination lets him be.
Vector3 Crowd::FindWish(CrowdMember& member, float seconds) const
{
    // The remembered search serves when it holds the next corner and what follows it, or the destination: a corner
    // that the next one falls on takes that one's flags.
    std::array<Vector3, CORNERS_AHEAD> corners;
    std::array<unsigned char, CORNERS_AHEAD> flags;
    int count = 0;
    if (const auto& search = member.SearchCorners(CrowdMember::CornerSearch::MOST);
        search.count >= 2 || (search.count == 1 && (search.flags[0] & DT_STRAIGHTPATH_END))) {
        count = search.count;
        corners[0] = search.corners[0];
        flags[0] = search.flags[0];
    } else {
        count = member.FindCorners(CORNERS_AHEAD, corners.data(), flags.data());
    }

    const Vector2 here = Flat(member.Position());
    const Vector2 goal = count > 0 ? Flat(corners[0]) : here;
    const float distance = Distance(goal, here);
    const bool isLast = count == 0 || (flags[0] & DT_STRAIGHTPATH_END);

    float speed = member.traits.speed;
    if (isLast) {
        const auto isReached = [&](const Footprint& thing) {
            return thing.Contains(goal) && thing.Widened(CLEARANCE).Contains(here);
        };
        // Two who walk to the same place would circle it for ever, so he settles for having been beside it for a while.
        const float beside = 3 * member.traits.radius;
        member.lingered = distance < beside ? member.lingered + seconds : 0;
        const bool givesUp = (member.lingered - PATIENCE) * speed > beside;
        if (distance <= std::max(ARRIVAL_DISTANCE, speed * seconds)) {
            member.Walk(Level(goal - here));
            member.ClearPath();
        } else if (givesUp || std::ranges::any_of(hindrances, isReached)) {
            member.ClearPath();
        }
        if (!member.HasPath())
            return {};
        speed = std::min(speed, std::sqrt(member.traits.acceleration * distance));
    }

    const Vector2 heading = FindWayRound(member, goal, isLast, seconds) - here;
    return Level(Normalized(heading)) * speed;
}

/// The goal, or an edge of the nearest hindrance on the way to it. The member takes the side of the shorter detour that
/// has room and keeps to it, or he would dither; only when that gets him nowhere does he try the other.
Vector2 Crowd::FindWayRound(CrowdMember& member, Vector2 goal, bool isDestination, float seconds) const
{
    const Vector2 here = Flat(member.Position());
    const Footprint* nearest = nullptr;
    for (const Footprint& thing : hindrances) {
        if ((isDestination && thing.Contains(goal)) || !thing.Blocks(here, goal))
            continue;
        if (!nearest || Distance(thing.centre, here) < Distance(nearest->centre, here))
            nearest = &thing;
    }
    auto& detour = member.detour;
    if (!nearest) {
        detour.reset();
        return goal;
    }

    const Vector2 ahead = nearest->centre - here;
    const auto bearing = [&](Vector2 point) {
        const Vector2 offset = point - here;
        return std::atan2(ahead.x * offset.y - ahead.y * offset.x, Dot(ahead, offset));
    };
    const auto outline = nearest->Widened(CLEARANCE).Outline();
    // The first corner of least bearing and the last of most, as minmax would give them; clang-tidy's analyzer misreads
    // the standard library's minmax.
    Vector2 right = outline[0], left = outline[0];
    float least = bearing(right), most = least;
    for (const Vector2& corner : outline) {
        const float turn = bearing(corner);
        if (turn < least) {
            least = turn;
            right = corner;
        }
        if (turn >= most) {
            most = turn;
            left = corner;
        }
    }

    const auto isShut = [&](Vector2 point) {
        const Vector3 onFloor(point.x, member.Position().y, point.y);
        return !member.mesh.IsStraightWalk(member.Here(), onFloor, member.traits.areaMask) ||
               std::ranges::any_of(hindrances, [&](const Footprint& thing) { return thing.Contains(point); });
    };
    const auto cost = [&](Vector2 edge) {
        const auto shutCorners = std::ranges::count_if(
            outline, [&](Vector2 corner) { return bearing(corner) * bearing(edge) > 0 && isShut(corner); });
        return Distance(here, edge) + Distance(edge, goal) + shutCorners * 2 * SIGHT;
    };

    if (!detour || Distance(detour->around, nearest->centre) > member.traits.radius)
        detour = {.toLeft = cost(left) < cost(right), .lastHeadway = here};
    detour->around = nearest->centre;
    detour->stalled += seconds;
    const bool madeHeadway = Distance(here, detour->lastHeadway) > member.traits.speed * PATIENCE / 4;
    if (madeHeadway || detour->stalled > PATIENCE)
        detour = {.around = nearest->centre, .toLeft = detour->toLeft == madeHeadway, .lastHeadway = here};
    return detour->toLeft ? left : right;
}

Vector3 Crowd::AvoidWalkers(CrowdMember& member, std::span<CrowdMember* const> members, float seconds)
{
    const Vector3 here = member.Position();
    sampler->reset();
    for (const CrowdMember* other : members) {
        if (other == &member || !other->IsWalking() || other->traits.priority > member.traits.priority)
            continue;
        const Vector3 there = other->Position();
        if (IsNear(other->StandingRoom(), here, member.traits.height, SIGHT))
            sampler->addCircle(&there.x, other->traits.radius, &other->velocity.x, &other->wish.x);
    }
    const float speed = Length(member.wish);
    if (sampler->getObstacleCircleCount() == 0 || speed == 0) {
        member.untilChoosing = 0;
        return member.wish;
    }
    member.untilChoosing -= seconds;
    if (member.untilChoosing > 0)
        return member.choice;
    member.untilChoosing = CHOOSING_PERIOD;

    if (dtVdist2D(&here.x, member.walls->getCenter()) > WALL_SIGHT / 4) {
        const dtQueryFilter filter = AreaFilter(member.traits.areaMask);
        member.walls->update(member.corridor->getFirstPoly(), &here.x, WALL_SIGHT, &member.mesh.Query(), &filter);
    }
    for (int index = 0; index < member.walls->getSegmentCount(); ++index) {
        const float* wall = member.walls->getSegment(index);
        if (dtTriArea2D(&here.x, wall, wall + 3) >= 0)
            sampler->addSegment(wall, wall + 3);
    }
    sampler->sampleVelocityAdaptive(&here.x, member.traits.radius, speed, &member.velocity.x, &member.wish.x,
                                    &member.choice.x, &SAMPLING);
    return member.choice;
}

/// The move that takes a member out of whatever he overlaps.
Vector2 Crowd::FindPush(const CrowdMember& member, std::span<CrowdMember* const> members,
                        std::span<const Footprint> obstacles)
{
    const Vector3 feet = member.Position();
    Vector2 push;
    const auto leave = [&](const Footprint& thing, float share) {
        if (IsNear(thing, feet, member.traits.height, member.traits.radius))
            push += thing.Widened(member.traits.radius).WayOut(Flat(feet) + push) * share;
    };
    // Even one who has the right of way yields a little, or he would press the other into a wall and walk through him.
    constexpr float LEADERS_SHARE = 0.1f;
    for (const CrowdMember* other : members) {
        if (other != &member)
            leave(other->StandingRoom(), other->traits.priority > member.traits.priority ? LEADERS_SHARE : 1);
    }
    for (const Footprint& obstacle : obstacles)
        leave(obstacle, 1);
    return push;
}

} // namespace engine
