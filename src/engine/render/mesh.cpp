/*
 * Reads a tree of mesh parts from data, checks it, and bakes it into coloured triangles when they
 * are first asked for. Reading runs from the inside out: nested parts are read and counted before
 * the part that holds them, so an oversized mesh is refused before it is baked. Baking then walks
 * the tree from the root, handing matrix and paint down to the primitives. These are collected
 * first and written out afterwards, because their order and texture coordinates depend on the
 * whole mesh.
 */
#include "engine/render/mesh.hpp"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/class.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// Far more than any scene needs: the largest shipped mesh makes some 4,400 and a whole level under 30,000.
/// Baking and drawing this many with no display takes about a second and 120 MB.
constexpr std::int64_t mostTriangles = 100'000;

// Serves both to register a reader for each shape key and to recognise those keys in data, so the
// two cannot drift apart.
constexpr std::pair<const char*, ShapeKind> shapeKeys[] = {
    {"box", ShapeKind::Box},           {"sphere", ShapeKind::Sphere}, {"capsule", ShapeKind::Capsule},
    {"cylinder", ShapeKind::Cylinder}, {"cone", ShapeKind::Cone},     {"torus", ShapeKind::Torus},
    {"lathe", ShapeKind::Lathe},       {"prism", ShapeKind::Prism},   {"plane", ShapeKind::Plane},
    {"quad", ShapeKind::Quad},         {"tile", ShapeKind::Tile}};

std::optional<ShapeKind> ShapeNamed(std::string_view key) {
    for (const auto& [name, kind] : shapeKeys)
        if (key == name) return kind;
    return std::nullopt;
}

/// Two numbers are the sides of a flat shape, or the width and height of any other.
Vec3 ReadSize(const Data& data, ShapeKind kind) {
    // Sides 4 and 6 give a plane the size (4, 1, 6) and a box (4, 6, 4). The plane's height of 1
    // is a filler that passes the check for sizes above 0.
    if (!data.isList() || data.items().size() != 2) return data.As<Vec3>();
    const Vec2 sides = data.As<Vec2>();
    return kind == ShapeKind::Plane ? Vec3(sides.x, 1, sides.y) : Vec3(sides.x, sides.y, sides.x);
}

// The look that a part passes on to its content, with the defaults that hold at the root.
struct Paint {
    Color color = Colors::white;
    std::optional<Color> bottom;
    float gloss = 0.3f;
    float glow = 0;
    int material = 0;

    Paint CoveredBy(const MeshPart& part, std::size_t copy) const {
        // A part with colours of its own also drops the group's bottom colour, as the group's
        // gradient would otherwise run into the new colour. Copies wrap around the list: with 3
        // colours, copy 4 takes index 1.
        const bool recolored = !part.colors.empty();
        return {recolored ? part.colors[copy % part.colors.size()] : color,
                recolored || part.bottom ? part.bottom : bottom, part.gloss.value_or(gloss),
                part.glow.value_or(glow), part.material.value_or(material)};
    }
};

// Used in two steps: Place gathers the primitives of a tree as leaves, then BakeInto writes them
// out. The parts must stay where they are in between, since shapes are looked up by the part's
// address.
class Baker {
public:
    void Place(const MeshPart& part, const Mat4& parent, const Paint& inherited) {
        const Mat4 local = LocalMatrix(part);
        for (int row = 0; row < part.rows; ++row) {
            for (int column = 0; column < part.repeat; ++column) {
                const auto count = static_cast<float>(column);
                // Read from right to left: the part's own pose, then the turn, then the shift. The
                // turn therefore swings a copy around the parent's origin, `at` included, while
                // the shift itself is not turned. With a step of (1, 0, 0) and a turn of (0, 30,
                // 0), column 2 is turned by 60 degrees and then moved by 2. Rows only shift.
                const Mat4 copy =
                    glm::translate(Mat4(1), part.step * count + part.rowStep * static_cast<float>(row)) *
                    glm::mat4_cast(Euler(part.turn * count)) * local;
                // Adding the row offsets the colours from one row to the next, so two colours make
                // a chequerboard.
                const Paint paint = inherited.CoveredBy(part, static_cast<std::size_t>(row + column));
                PlaceContent(part, parent * copy, paint);
                // The mirroring is applied in the parent's space, after the copy has its place, so
                // the image lies across the parent's origin and not the part's own middle.
                if (part.mirror) PlaceContent(part, glm::scale(parent, *part.mirror) * copy, paint);
            }
        }
    }

    void BakeInto(std::deque<Geometry>& pieces) {
        // Highest first: the game is seen from above, and what is drawn behind something else is not shaded.
        std::ranges::stable_sort(_leaves, std::greater(), [](const Leaf& leaf) { return leaf.extent.max.y; });
        Extent whole;
        for (const Leaf& leaf : _leaves) whole.Add(leaf.extent);

        // A piece's position in the list is its material index. Indices that no leaf uses still
        // get an empty piece if a higher one is used, or later pieces would be shown with the
        // wrong material.
        for (const auto& [shape, matrix, paint, extent] : _leaves) {
            while (std::ssize(pieces) <= paint.material) pieces.emplace_back();
            for (Vertex& vertex : pieces[static_cast<std::size_t>(paint.material)].Append(*shape, matrix)) {
                // Measured in the leaf's own box after it is placed, so the gradient runs from
                // bottom to top as the mesh stands, even for a rotated part.
                const float height = Within(extent, vertex.position).y;
                const Color color = Lerp(paint.bottom.value_or(paint.color), paint.color, height);
                // Glow divides the colour between the two: at 0.25, three quarters go to the
                // albedo and one quarter to the emission.
                vertex.albedo = Texel::From((color * (1 - paint.glow)).WithAlpha(1));
                vertex.emission = Texel::From(color * paint.glow);
                // Stored as a fraction of 127: a gloss of 0.3 without glow becomes 38. Full glow
                // leaves no gloss.
                vertex.gloss = static_cast<std::int8_t>(paint.gloss * (1 - paint.glow) * 127);
                const Vec3 share = Within(whole, vertex.position);
                // Texture coordinates span the whole mesh and not each part. A mesh without
                // height, such as a lone plane, takes its depth in place of the height.
                vertex.uv = {share.x, whole.size().y > thinnest ? share.y : share.z};
            }
        }
    }

private:
    static constexpr float thinnest = 1e-4f;

    struct Leaf {
        const Geometry* shape;
        Mat4 matrix;
        Paint paint;
        Extent extent;
    };

    // Gives 0 at the minimum and 1 at the maximum: in a box from 0 to 4, point 1 gives 1 - 3/4 =
    // 0.25. Measuring from the maximum makes an axis without thickness give 1, so a flat shape
    // gets its main colour and not the bottom one.
    static Vec3 Within(const Extent& extent, Vec3 point) {
        return 1.0f - (extent.max - point) / glm::max(extent.size(), thinnest);
    }

    Mat4 LocalMatrix(const MeshPart& part) {
        const Mat4 pose = glm::scale(glm::mat4_cast(Euler(part.rotation)), part.scale);
        // A primitive whose lowest point is at y = -1 is raised by 1 before scaling and rotation,
        // which puts its underside on `base`. For a group or a mesh nothing is raised, and `base`
        // works just as `at` does.
        const float underside = part.base && IsPrimitive(part) ? ShapeOf(part).extent.min.y : 0;
        return glm::translate(glm::translate(Mat4(1), part.base.value_or(part.at)) * pose,
                              {0, -underside, 0});
    }

    static bool IsPrimitive(const MeshPart& part) { return part.parts.empty() && !part.mesh; }

    // Builds a part's shape once, however many copies are placed. Leaves keep pointers to the
    // results, which hold because a std::map does not move its elements when it grows.
    const Geometry& ShapeOf(const MeshPart& part) {
        const auto [entry, added] = _shapes.try_emplace(&part);
        if (added) BuildShape(part, entry->second);
        return entry->second;
    }

    void PlaceContent(const MeshPart& part, const Mat4& matrix, const Paint& paint) {
        // Places the other mesh's parts and not its baked pieces, so that they too inherit this
        // part's paint.
        if (part.mesh) Place(*part.mesh->root(), matrix, paint);
        for (const MeshPart& child : part.parts) Place(child, matrix, paint);
        if (!IsPrimitive(part)) return;
        const Geometry& shape = ShapeOf(part);
        _leaves.push_back({&shape, matrix, paint, shape.extent.Transformed(matrix)});
    }

    std::map<const MeshPart*, Geometry> _shapes;
    std::vector<Leaf> _leaves;
};

}  // namespace

void MeshPart::Describe(Class<MeshPart>& type) {
    for (const auto& [key, kind] : shapeKeys) type.Reader(key, &MeshPart::ReadShape);
    type.Field("parts", &MeshPart::parts);
    type.Reader("mesh", &MeshPart::ReadMesh);

    type.Field("round", &MeshPart::round).Range(0, 1000);
    type.Field("corner", &MeshPart::corner).Range(0, 1000);
    type.Field("taper", &MeshPart::taper).Range(0, 100);
    type.Field("arc", &MeshPart::arc).Range(1, 360);
    type.Field("sides", &MeshPart::sides).Range(3, 96);
    type.Field("faceted", &MeshPart::faceted);

    type.Field("at", &MeshPart::at);
    type.Field("base", &MeshPart::base);
    type.Field("rotation", &MeshPart::rotation);
    type.Field("scale", &MeshPart::scale);

    type.Field("repeat", &MeshPart::repeat).Range(1, 128);
    type.Field("step", &MeshPart::step);
    type.Field("turn", &MeshPart::turn);
    type.Field("rows", &MeshPart::rows).Range(1, 128);
    type.Field("rowStep", &MeshPart::rowStep);
    type.Reader("mirror", &MeshPart::ReadMirror);

    type.Reader("color", &MeshPart::ReadColor);
    type.Field("colors", &MeshPart::colors);
    type.Field("bottom", &MeshPart::bottom);
    type.Field("gloss", &MeshPart::gloss).Range(0, 1);
    type.Field("glow", &MeshPart::glow).Range(0, 1);
    type.Field("material", &MeshPart::material).Range(0, 15);
}

void MeshPart::Read(const Data& data) {
    if (data.isList())
        ReadValue(data, parts);
    else
        ClassOf<MeshPart>().Read(data, this);

    const auto isShape = [](const Data& entry) { return ShapeNamed(entry.key()).has_value(); };
    const auto shapes = data.isList() ? 0 : std::ranges::count_if(data.entries(), isShape);
    // Exactly one source of geometry is allowed: a box that also has parts counts 2 and fails, and
    // an empty part counts 0 and fails.
    if (shapes + !parts.empty() + static_cast<bool>(mesh) != 1) {
        // Said where the name is given: a template's parameter may have been left out where it is placed.
        if (const auto named = data.Find("mesh"); named && named->isNull()) named->Fail("names no mesh");
        data.Fail("a part is one shape (box, sphere, cylinder...), or has parts, or names a mesh");
    }
    CountTriangles(data);
}

void MeshPart::ReadShape(const Data& data) {
    // The lookup cannot come back empty, as this reader is registered only under keys from the
    // table.
    kind = *ShapeNamed(data.key());
    if (kind == ShapeKind::Lathe || kind == ShapeKind::Prism) {
        ReadValue(data, points);
        const std::size_t least = kind == ShapeKind::Lathe ? 2 : 3;
        if (points.size() < least) data.Fail("has too few points");
    } else {
        size = ReadSize(data, kind);
        if (std::min({size.x, size.y, size.z}) <= 0) data.Fail("a size must be above 0");
    }
}

void MeshPart::ReadMesh(const Data& data) {
    ReadValue(data, mesh);
    // Mesh::Read sets the root only once the whole tree is read, so a missing root here means that
    // the mesh named is still being read further up.
    if (mesh && !mesh->root()) data.Fail("a mesh cannot be a part of itself");
}

void MeshPart::ReadColor(const Data& data) {
    colors = {data.As<Color>()};
}

void MeshPart::ReadMirror(const Data& data) {
    mirror = Vec3(1);
    (*mirror)[static_cast<int>(detail::ReadChoice(data, {"x", "y", "z"}))] = -1;
}

/// Copies multiply at each level of nesting, so the whole is counted before anything is built: a few lines
/// could otherwise ask for billions.
void MeshPart::CountTriangles(const Data& data) {
    std::int64_t each = mesh ? mesh->root()->triangles : 0;
    for (const MeshPart& part : parts) each += part.triangles;
    if (parts.empty() && !mesh) {
        Geometry shape;
        BuildShape(*this, shape);
        // Counting at least 1 keeps a shape without triangles from making the product 0, which
        // would let any number of copies pass the limit.
        each = std::max<std::int64_t>(1, std::ssize(shape.indices) / 3);
    }
    // Each part is within the bound, so neither the sum nor this product comes near overflowing.
    triangles = each * repeat * rows * (mirror ? 2 : 1);
    // A shape of 12 triangles with 10 columns, 5 rows and a mirror image comes to 12 * 10 * 5 * 2
    // = 1200.
    if (triangles > mostTriangles)
        data.Fail(fmt::format("with every copy it makes {} triangles, more than the {} that a mesh may have",
                              triangles, mostTriangles));
}

void Mesh::Read(const Data& data) {
    _root = data.As<MeshPart>();
}

const std::deque<Geometry>& Mesh::pieces() const {
    // An empty list means not baked yet. Baking a root that was read leaves at least one piece, so
    // it is not repeated.
    if (_pieces.empty() && _root) {
        Baker baker;
        baker.Place(*_root, Mat4(1), {});
        baker.BakeInto(_pieces);
    }
    return _pieces;
}

Extent Mesh::extent() const {
    Extent whole;
    for (const Geometry& piece : pieces()) whole.Add(piece.extent);
    return whole;
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& matrix, const Surface& surface) {
    // Every piece gets the same surface here, unlike in MeshRenderer::Draw, which looks one up for
    // each piece.
    for (const Geometry& piece : mesh.pieces()) AddGeometry(piece, matrix, surface);
}

}  // namespace engine
