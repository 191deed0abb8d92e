/*
 * Turns the description of a primitive into triangles appended to a geometry. Most shapes are a
 * flat profile with normals that Sweep carries along a path around the y axis; flat faces are
 * fans, and the ends of a prism are cut from its outline. All of it ends in Builder::Triangle,
 * which stretches the points, settles the winding and shares vertices. A stretch affects what is
 * added after it, so shapes set it before their first triangle.
 */
#include "engine/render/shapes.hpp"

#include <map>
#include <numbers>

#include "engine/render/geometry.hpp"

namespace engine {
namespace {

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
constexpr float defaultRound = 0.04f;
/// Neighbouring faces that meet at less than about 50 degrees are shaded as one curve.
constexpr float smoothCosine = 0.64f;

struct Point {
    Vec3 position;
    Vec3 normal;
};

/// Collects triangles: welds equal vertices, drops slivers, and winds each to agree with its normals.
class Builder {
public:
    Builder(Geometry& into, bool faceted) : _into(into), _faceted(faceted) {}

    /// Stretches everything that is added afterwards.
    void Stretch(Vec3 scale) { _scale = scale; }

    void Triangle(Point a, Point b, Point c) {
        // Dividing by the scale keeps the normal at right angles to the stretched surface: under
        // (1, 1, 2), a normal (0, 1, 1) becomes (0, 1, 0.5).
        for (Point* point : {&a, &b, &c}) *point = {point->position * _scale, point->normal / _scale};
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // `face` is as long as twice the area, so this drops areas under 0.0000005. Closed rings,
        // doubled corners and rows that shrink to a point rely on it.
        if (SqrLength(face) < 1e-12f) return;
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) {
            std::swap(b, c);
            face = -face;
        }
        for (const Point& point : {a, b, c})
            _into.indices.push_back(IndexOf(point.position, glm::normalize(_faceted ? face : point.normal)));
    }

    void Quad(const Point& a, const Point& b, const Point& c, const Point& d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Joins two rows of equal length.
    void Strip(const std::vector<Point>& from, const std::vector<Point>& to) {
        for (std::size_t i = 1; i < from.size(); ++i) Quad(from[i - 1], from[i], to[i], to[i - 1]);
    }

    // Fills from the first point, so the ring must be convex. A last point equal to the first adds
    // a triangle without area, which is dropped.
    void Fan(const std::vector<Point>& ring) {
        for (std::size_t i = 2; i < ring.size(); ++i) Triangle(ring[0], ring[i - 1], ring[i]);
    }

private:
    std::uint32_t IndexOf(Vec3 position, Vec3 normal) {
        const Vertex vertex{.position = position, .normal = PackNormal(normal)};
        // Rounding to 0.0001 units lets a corner reached by two calculations match. The normal
        // belongs to the key, so a sharp edge keeps separate vertices.
        const glm::ivec3 place = glm::round(position * 1e4f);
        const std::array<int, 6> key{place.x,          place.y,          place.z,
                                     vertex.normal[0], vertex.normal[1], vertex.normal[2]};
        const auto [entry, added] =
            _welded.try_emplace(key, static_cast<std::uint32_t>(_into.vertices.size()));
        if (added) {
            _into.vertices.push_back(vertex);
            _into.extent.Add(position);
        }
        return entry->second;
    }

    Geometry& _into;
    bool _faceted;
    Vec3 _scale{1};
    std::map<std::array<int, 6>, std::uint32_t> _welded;
};

/// A point of a flat curve, with the direction that faces out.
struct CurvePoint {
    Vec2 position;
    Vec2 normal;
};
using Curve = std::vector<CurvePoint>;

// Adds steps + 1 points, both ends included; `steps` must be at least 1, as it divides. A radius
// of 0 repeats the centre while the normal turns, which is what paths are made of.
void AddArc(Curve& curve, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = LerpBeyond(from, to, static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 direction(std::cos(angle), std::sin(angle));
        curve.push_back({center + direction * radius, direction});
    }
}

/// Normals for a polyline that runs anticlockwise. A sharp corner appears twice, once for each side.
Curve WithNormals(std::vector<Vec2> points, bool closed) {
    if (closed) points.push_back(points.front());
    // Equal neighbours would make an edge of no length, which has no normal.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<Vec2> normals;
    // The edge turned clockwise by a quarter: from (0, 0) to (1, 0) it gives (0, -1), the outer
    // side of an anticlockwise outline.
    for (std::size_t i = 1; i < points.size(); ++i)
        normals.push_back(glm::normalize(Vec2(points[i].y - points[i - 1].y, points[i - 1].x - points[i].x)));

    const auto blend = [](Vec2 own, Vec2 other) {
        return glm::dot(own, other) > smoothCosine ? glm::normalize(own + other) : own;
    };
    Curve curve;
    const std::size_t count = normals.size();
    // Both ends of an edge are added, so a joint appears twice. At a right angle the dot product
    // is 0 and each side keeps its normal; at 30 degrees it is 0.87 and both get the average.
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 own = normals[i];
        curve.push_back({points[i], closed || i > 0 ? blend(own, normals[(i + count - 1) % count]) : own});
        curve.push_back(
            {points[i + 1], closed || i + 1 < count ? blend(own, normals[(i + 1) % count]) : own});
    }
    return curve;
}

/// Keeps the error of a circle's outline under half a pixel at the game's usual distance.
int SidesFor(const Primitive& shape, float radius) {
    // A radius of 0.5 gives 9.69, cut to 9 and doubled to 18 sides. A count that the shape states
    // is not clamped.
    return shape.sides > 0 ? shape.sides : std::clamp(2 * Truncate(std::sqrt(radius) * 13 + 0.5f), 6, 40);
}

// A radius of 0.04 gives 1 step, 0.5 gives 4. Even a radius of 0 keeps 1, so a sharp edge still
// gets the normals of both its sides.
int QuarterSteps(float radius) {
    return std::clamp(Truncate(std::sqrt(radius) * 6), 1, 8);
}

/// The path of a lathe: its axis, facing each way in turn, with one flat side to the front.
Curve Turn(int sides) {
    // Half a side past -z, so that the last side is centred on -z: with 4 sides it runs from 225
    // to 315 degrees.
    const float start = -quarterTurn + 2 * quarterTurn / static_cast<float>(sides);
    Curve path;
    AddArc(path, {}, 0, start, start + 4 * quarterTurn, sides);
    return path;
}

enum class Ends { Open, Capped };

/// Carries a profile of (outward, up) along a path in (x, z).
void Sweep(Builder& builder, const Curve& profile, const Curve& path, Ends ends) {
    std::vector<Point> previous;
    for (const CurvePoint& point : profile) {
        std::vector<Point> ring;
        for (const auto& [center, outward] : path) {
            const Vec2 place = center + outward * point.position.x;
            const Vec2 facing = outward * point.normal.x;
            ring.push_back({{place.x, point.position.y, place.y}, {facing.x, point.normal.y, facing.y}});
        }
        builder.Strip(previous, ring);
        // Comparing addresses picks the two ends of the profile, whatever their values. A cap
        // reuses its ring's normals, so the profile has to start facing down and end facing up, as
        // Wall's does.
        if (ends == Ends::Capped && (&point == &profile.front() || &point == &profile.back()))
            builder.Fan(ring);
        previous = std::move(ring);
    }
}

/// A wall from one radius to another whose two edges are rounded.
Curve Wall(float bottomRadius, float topRadius, float height, float round, int steps) {
    // How far the wall's normal tips upwards: 0 for an upright wall, 26.6 degrees for a cone of
    // radius 0.5 and height 1. The insets let each arc touch both the wall and the end face: they
    // equal `round` on an upright wall, and are 1.62 and 0.62 times that on this cone.
    const float lean = std::atan2(bottomRadius - topRadius, height);
    const float bottomInset = round * std::tan((quarterTurn + lean) / 2);
    const float topInset = round * std::tan((quarterTurn - lean) / 2);
    Curve profile;
    // At a cone's tip the inset exceeds the radius; the centre then stays on the axis. The wall
    // itself is the gap between the two arcs.
    AddArc(profile, {std::max(0.0f, bottomRadius - bottomInset), round - height / 2}, round, -quarterTurn,
           lean, steps);
    AddArc(profile, {std::max(0.0f, topRadius - topInset), height / 2 - round}, round, lean, quarterTurn,
           steps);
    return profile;
}

void BuildBox(Builder& builder, const Primitive& shape) {
    const Vec3 half = shape.size / 2.0f;
    const float narrowest = std::min({half.x, half.y, half.z});
    // A default bevel too thin to see is not worth its triangles.
    const float round = std::min(shape.round.value_or(narrowest < 0.04f ? 0 : defaultRound), narrowest);
    // At least `round`, or the rounded edge would not fit into the corner. The bounds are in
    // order, since `round` is at most the smallest half size.
    const float corner = std::clamp(shape.corner, round, std::min(half.x, half.z));
    // The path holds the centres of the corners, and the wall's radius pushes it out to full size.
    // A default unit cube has a radius of 0.04, centres at 0.46 either way, and 9 points with the
    // closing one.
    Curve path;
    float angle = 0;
    for (const Vec2& sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        AddArc(path, sign * (Vec2(half.x, half.z) - corner), 0, angle, angle + quarterTurn,
               QuarterSteps(corner));
        angle += quarterTurn;
    }
    path.push_back(path.front());
    Sweep(builder, Wall(corner, corner, shape.size.y, round, QuarterSteps(round)), path, Ends::Capped);
}

void BuildCylinder(Builder& builder, const Primitive& shape, float taper) {
    const float radius = shape.size.x / 2;
    const float widest = radius * std::max(1.0f, taper);
    const float narrowest = std::min(widest, shape.size.y / 2);
    const float round = std::min(shape.round.value_or(narrowest < 0.08f ? 0 : defaultRound), narrowest);
    builder.Stretch({1, 1, shape.size.z / shape.size.x});
    Sweep(builder, Wall(radius, radius * taper, shape.size.y, round, QuarterSteps(round)),
          Turn(SidesFor(shape, widest)), Ends::Capped);
}

/// A sphere is a capsule with no straight part.
void BuildCapsule(Builder& builder, const Primitive& shape, float height) {
    // Rounding by the whole radius makes domes that end on the axis, so no caps are needed. A
    // capsule lower than it is wide is a flattened sphere: size (1, 0.5, 1) is built 1 high and
    // stretched by 0.5.
    const float radius = shape.size.x / 2;
    const int sides = SidesFor(shape, std::max(radius, shape.size.z / 2));
    builder.Stretch({1, shape.size.y / height, shape.size.z / shape.size.x});
    Sweep(builder, Wall(radius, radius, height, radius, std::max(2, (sides + 1) / 4)), Turn(sides),
          Ends::Open);
}

void BuildTorus(Builder& builder, const Primitive& shape) {
    // At most a quarter of the width, where the hole just closes: for a width of 1, a tube of 0.25
    // around a circle of 0.25.
    const float tube = std::min(shape.size.y, shape.size.x / 2) / 2;
    const float radius = shape.size.x / 2;
    Curve profile;
    AddArc(profile, {radius - tube, 0}, tube, 0, 4 * quarterTurn, SidesFor({}, tube));
    Curve path;
    const float steps = static_cast<float>(SidesFor(shape, radius)) * shape.arc / 360;
    AddArc(path, {}, 0, 0, glm::radians(shape.arc), std::max(1, Truncate(std::ceil(steps))));
    builder.Stretch({1, 1, shape.size.z / shape.size.x});
    Sweep(builder, profile, path, Ends::Open);
}

void BuildLathe(Builder& builder, const Primitive& shape) {
    const float radius = std::ranges::max(shape.points, {}, [](Vec2 point) { return point.x; }).x;
    builder.Stretch(shape.size);
    Sweep(builder, WithNormals(shape.points, false), Turn(SidesFor(shape, radius * shape.size.x)),
          Ends::Open);
}

float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// Fills an anticlockwise outline on both faces of a prism by cutting off one corner after another.
void FillOutline(Builder& builder, std::vector<Vec2> outline) {
    // A corner is cut off when it does not bend inwards and no other point lies in its triangle.
    // Each cut starts the search again, since it may free a corner passed over before.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[i];
        const Vec2 c = outline[(i + 1) % outline.size()];
        // Points on the border count as inside, so the triangle's own corners are left out by
        // value.
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 &&
                   Cross(c, a, p) >= 0;
        };
        if (Cross(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++i;
            continue;
        }
        // The normals point away from the middle on either face, so one order of corners serves
        // both.
        for (const float z : {-0.5f, 0.5f})
            builder.Triangle({{a, z}, {0, 0, z}}, {{b, z}, {0, 0, z}}, {{c, z}, {0, 0, z}});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
}

void BuildPrism(Builder& builder, const Primitive& shape) {
    std::vector<Vec2> outline = shape.points;
    float area = 0;
    // Twice the signed area, which holds for hollow outlines too. (0, 0), (0, 1), (1, 1), (1, 0)
    // gives -2, so it is clockwise and gets reversed.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Cross(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    builder.Stretch(shape.size);
    std::vector<Point> front;
    std::vector<Point> back;
    for (const auto& [position, normal] : WithNormals(outline, true)) {
        front.push_back({{position, -0.5f}, {normal, 0}});
        back.push_back({{position, 0.5f}, {normal, 0}});
    }
    builder.Strip(front, back);
    FillOutline(builder, outline);
}

/// A square in the plane of `right` and `up`, closed by its first corner.
std::vector<Point> Square(Vec3 center, Vec3 right, Vec3 up, Vec3 normal, float splay = 0) {
    std::vector<Point> ring;
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec3 offset = right * sign.x + up * sign.y;
        ring.push_back({center + offset, normal + glm::sign(offset) * splay});
    }
    return ring;
}

void BuildTile(Builder& builder, const Primitive& shape) {
    const Vec3 half = shape.size / 2.0f;
    const float bevel = std::min({shape.round.value_or(0.12f), half.x, half.y});
    const auto face = Square({0, 0, -half.z}, {half.x - bevel, 0, 0}, {0, half.y - bevel, 0}, -Axis::forward);
    builder.Fan(face);
    // The bevel starts from the face's own points and normals, so the shading runs on from one to
    // the other. The back stays open.
    builder.Strip(face, Square({0, 0, half.z}, {half.x, 0, 0}, {0, half.y, 0}, -Axis::forward, 1.5f));
}

}  // namespace

void BuildShape(const Primitive& shape, Geometry& into) {
    // A new builder knows no vertices yet, so shapes put into one geometry do not weld with each
    // other.
    Builder builder(into, shape.faceted);
    const Vec3 half = shape.size / 2.0f;
    switch (shape.kind) {
        case ShapeKind::Box: return BuildBox(builder, shape);
        case ShapeKind::Sphere: return BuildCapsule(builder, shape, shape.size.x);
        case ShapeKind::Capsule: return BuildCapsule(builder, shape, std::max(shape.size.x, shape.size.y));
        case ShapeKind::Cylinder: return BuildCylinder(builder, shape, shape.taper);
        case ShapeKind::Cone: return BuildCylinder(builder, shape, 0);
        case ShapeKind::Torus: return BuildTorus(builder, shape);
        case ShapeKind::Lathe: return BuildLathe(builder, shape);
        case ShapeKind::Prism: return BuildPrism(builder, shape);
        case ShapeKind::Plane: return builder.Fan(Square({}, {half.x, 0, 0}, {0, 0, half.z}, Axis::up));
        case ShapeKind::Quad: return builder.Fan(Square({}, {half.x, 0, 0}, {0, half.y, 0}, -Axis::forward));
        case ShapeKind::Tile: return BuildTile(builder, shape);
    }
}

}  // namespace engine
