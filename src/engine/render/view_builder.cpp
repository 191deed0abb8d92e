/*
 * Collects what drawables show and sorts it into batches for one camera's view. Build sets up the
 * frustums, lets each drawable call back through AddGeometry, AddQuad and AddBillboard, and then
 * batches the results. Opaque figures go to the still scenery if it takes them and otherwise to
 * the moving ones, which are instanced or merged into one stream; transparent ones are sorted by
 * depth. The batches point into the builder's stream and instances, so they hold only until the
 * next Build.
 */
#include "engine/render/view_builder.hpp"

#include "engine/render/drawable.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
namespace {

// Half a step of an 8-bit channel: a lower alpha rounds to 0, and one above 1 minus this rounds to
// 255 and counts as opaque.
constexpr float leastAlpha = 0.5f / 255;

// Below these, copying the vertices costs less than a draw call and the set-up of each instance.
constexpr std::size_t leastInstances = 16;
constexpr std::size_t leastInstanceVertices = 48;

/// Whether a tint is all that an instance has to carry.
bool CanBeInstanced(const Figure& figure) {
    // Comparing with a default surface of the same tint and shadow casting rules out a figure that
    // sets anything else. A determinant below 0 means a mirrored shape, whose triangles would wind
    // the wrong way.
    return figure.geometry->vertices.size() >= leastInstanceVertices &&
           figure.surface ==
               Surface{.albedo = figure.surface.albedo, .castsShadows = figure.surface.castsShadows} &&
           glm::determinant(glm::mat3(figure.matrix)) > 0;
}

/// A scale of zero on one axis still leaves a flat shape to draw.
bool IsCollapsed(const Mat4& matrix) {
    // Two axes of zero leave a line or a point, which has no area to draw.
    const auto isZero = [&](int axis) { return Vec3(matrix[axis]) == Vec3(); };
    return isZero(0) + isZero(1) + isZero(2) > 1;
}

std::uint32_t NextShadowRevision() {
    static std::uint32_t last = 0;  // shared by all cameras, since a display keeps one set of shadows
    return ++last;
}

}  // namespace

ViewBuilder::ViewBuilder() : _dot(32, 32) {
    const Vec2 half = Vec2(_dot.size()) / 2.0f;
    for (int y = 0; y < _dot.height(); ++y) {
        for (int x = 0; x < _dot.width(); ++x) {
            // The distance is 0 in the middle and 1 where the circle meets the edges: opaque up to
            // 0.55, then fading to nothing at 1. Adding 0.5 measures from the centres of the
            // texels.
            const float distance = glm::length((Vec2(x, y) + 0.5f - half) / half);
            _dot.SetPixel(x, y, Colors::white.WithAlpha(1 - glm::smoothstep(0.55f, 1.0f, distance)));
        }
    }
}

void ViewBuilder::Build(View& view, const Quat& cameraRotation, std::span<const Drawable* const> drawables) {
    _cameraAxes = glm::mat3_cast(cameraRotation);
    _seen = Frustum(view.viewProjection);
    const bool areaMoved = _shadowArea.Cover(view.viewProjection, view.lighting.toSun);
    // Left empty without shadows, which the later steps take as the sign to skip casters.
    _sunlit.reset();
    if (view.lighting.shadows) _sunlit.emplace(_shadowArea.viewProjection());

    _moving.clear();
    _blended.clear();
    _stream.Clear();
    for (const Drawable* drawable : drawables) {
        // Set before Draw, because the calls that come back use them to tell whose figure it is
        // and which one of that drawable's.
        _current = drawable;
        _figuresOfCurrent = 0;
        drawable->Draw(*this);
    }
    // EndFrame stands first so that it runs on each build; after a true `areaMoved` it would be
    // skipped.
    if (_scenery.EndFrame() || areaMoved) _shadowRevision = NextShadowRevision();

    if (_sunlit) {
        view.shadows = {_shadowArea.viewProjection(), _shadowArea.width(), _shadowRevision};
        _scenery.AddCasters(*_sunlit, view.shadows.still);
    }
    BatchMoving(view);
    _scenery.AddVisible(_seen, view.opaque);
    BatchBlended(view);
}

void ViewBuilder::AddGeometry(const Geometry& geometry, const Mat4& matrix, const Surface& surface) {
    // Counted before the early return, so that a figure keeps its index while others of the same
    // drawable fade out or collapse.
    const std::size_t index = _figuresOfCurrent++;
    if (surface.albedo.a < leastAlpha || geometry.indices.empty() || IsCollapsed(matrix)) return;

    const Figure figure{&geometry, matrix, surface};
    if (surface.albedo.a < 1 - leastAlpha) {
        if (_seen.Touches(figure.extent())) _blended.push_back({0, DepthOfCurrent(), figure});
    } else if (!_scenery.Offer(_current->handle(), index, figure)) {
        const Extent extent = figure.extent();
        // A figure out of the camera's sight is kept if the sun sees it, as its shadow may still
        // fall into view.
        if (_seen.Touches(extent) || (surface.castsShadows && _sunlit && _sunlit->Touches(extent)))
            _moving.push_back(figure);
    }
}

void ViewBuilder::AddQuad(const Quad& quad) {
    // One visible corner is enough, since the colours blend across the quad.
    if (std::ranges::any_of(quad.colors, [](Color color) { return color.a >= leastAlpha; }))
        _blended.push_back({quad.drawOrder, DepthOfCurrent(), quad});
}

void ViewBuilder::AddBillboard(const Texture* texture, Vec3 center, Vec2 size, float angle, Color color) {
    const float cosine = std::cos(glm::radians(angle));
    const float sine = std::sin(glm::radians(angle));
    // Half the width and height along the camera's own axes, turned by the angle: at 90 degrees
    // `right` points along the camera's up.
    const Vec3 right = _cameraAxes * Vec3(cosine, sine, 0) * (size.x / 2);
    const Vec3 up = _cameraAxes * Vec3(-sine, cosine, 0) * (size.y / 2);
    AddQuad({{center - right - up, center + right - up, center + right + up, center - right + up},
             {color, color, color, color},
             texture ? texture : &_dot});
}

/// All that one drawable blends is sorted as a whole, so that it stays in one batch.
float ViewBuilder::DepthOfCurrent() const {
    // Measured from the world's origin and not from the camera, which shifts the depths of a view
    // by the same amount and leaves their order alone.
    const float depth = glm::dot(_current->transform().position(), cameraForward());
    // A NaN compares false with everything, which would break the order that the sort needs.
    return std::isnan(depth) ? 0 : depth;
}

void ViewBuilder::BatchMoving(View& view) {
    const auto copyKind = [](const Figure& figure) {
        return std::pair(figure.geometry->handle().slot, figure.surface.castsShadows);
    };
    // Splits off the figures that cannot be instanced; `single` is that rear part, and its start
    // is the end of the others.
    const auto single = std::ranges::stable_partition(_moving, CanBeInstanced);
    std::ranges::stable_sort(_moving.begin(), single.begin(), {}, copyKind);

    _merged.assign(single.begin(), single.end());
    _instances.clear();
    _instances.reserve(_moving.size());  // batches point into it
    // Sorting has put copies of one geometry side by side. A run of 20 becomes one instanced
    // batch, while a run of 5 joins the merged figures.
    for (auto first = _moving.begin(); first != single.begin();) {
        const auto last = std::ranges::upper_bound(first, single.begin(), copyKind(*first), {}, copyKind);
        if (const std::span copies(first, last); copies.size() >= leastInstances)
            BatchInstances(view, copies);
        else
            _merged.insert(_merged.end(), first, last);
        first = last;
    }

    // Likes stand together so that Extend can lengthen a batch instead of starting one. Shadow
    // casting comes first, which leaves the casters' indices in one unbroken run for the shadow
    // batches.
    std::ranges::stable_sort(_merged, {}, [](const Figure& figure) {
        return std::tuple(figure.surface.castsShadows, figure.surface.receivesShadows,
                          HandleOf(figure.boundTexture()).slot);
    });
    for (const Figure& figure : _merged) {
        const std::size_t first = _stream.indices.size();
        figure.AppendTo(_stream);
        Extend(view.opaque, first,
               {.texture = figure.boundTexture(), .receivesShadows = figure.surface.receivesShadows});
        // The empty kind leaves out texture and received shadows, so these do not split the
        // batches of casters.
        if (_sunlit && figure.surface.castsShadows) Extend(view.shadows.moving, first, {});
    }
}

// The copies must share geometry and shadow casting, as the batch takes both from the first. Its
// span covers the instances just added and would dangle if the vector grew beyond what BatchMoving
// reserved.
void ViewBuilder::BatchInstances(View& view, std::span<const Figure> copies) {
    for (const Figure& copy : copies) _instances.push_back({copy.matrix, Texel::From(copy.surface.albedo)});
    const Batch batch{.geometry = copies[0].geometry,
                      .indexCount = static_cast<std::uint32_t>(copies[0].geometry->indices.size()),
                      .instances = std::span(_instances).last(copies.size())};
    view.opaque.push_back(batch);
    if (_sunlit && copies[0].surface.castsShadows) view.shadows.moving.push_back(batch);
}

void ViewBuilder::BatchBlended(View& view) {
    // Low draw orders come first, and within one the farthest: depths 5 and 2 sort as -5 and -2.
    // Equal items keep the order in which they were added.
    std::ranges::stable_sort(_blended, {},
                             [](const Blended& item) { return std::pair(item.drawOrder, -item.depth); });
    for (const Blended& item : _blended) {
        const std::size_t first = _stream.indices.size();
        if (const Figure* figure = std::get_if<Figure>(&item.shape)) {
            figure->AppendTo(_stream);
            Extend(view.blended, first,
                   {.texture = figure->boundTexture(), .receivesShadows = figure->surface.receivesShadows});
        } else {
            const Quad& quad = std::get<Quad>(item.shape);
            AppendQuad(quad);
            Extend(view.blended, first,
                   {.texture = quad.texture, .mask = quad.mask, .lit = false, .receivesShadows = false});
        }
    }
}

void ViewBuilder::AppendQuad(const Quad& quad) {
    // Indices count from the start of the whole stream, so the quad's corners are shifted by the
    // vertices already there.
    const auto first = static_cast<std::uint32_t>(_stream.vertices.size());
    const std::array<Vec2, 4> uv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    for (std::size_t i = 0; i < uv.size(); ++i) {
        const Texel color = Texel::From(quad.colors[i]);
        _stream.vertices.push_back(
            {.position = quad.corners[i], .albedo = color, .emission = color, .uv = uv[i]});
    }
    for (const std::uint32_t corner : {0u, 2u, 1u, 0u, 3u, 2u}) _stream.indices.push_back(first + corner);
}

// To be called after the indices are appended, with the place where they began. The last batch
// grows if it ends exactly there and is of the same kind: one of 36 indices from 0, extended at 36
// by a quad's 6, then holds 42. A gap, as a figure without a shadow leaves among casters, starts a
// new batch.
void ViewBuilder::Extend(std::vector<Batch>& batches, std::size_t firstIndex, Batch kind) const {
    const auto continues = [&](const Batch& last) {
        return last.geometry == &_stream && last.firstIndex + last.indexCount == firstIndex &&
               last.texture == kind.texture && last.mask == kind.mask && last.lit == kind.lit &&
               last.receivesShadows == kind.receivesShadows;
    };
    if (batches.empty() || !continues(batches.back())) {
        kind.geometry = &_stream;
        kind.firstIndex = static_cast<std::uint32_t>(firstIndex);
        batches.push_back(kind);
    }
    batches.back().indexCount =
        static_cast<std::uint32_t>(_stream.indices.size()) - batches.back().firstIndex;
}

}  // namespace engine
