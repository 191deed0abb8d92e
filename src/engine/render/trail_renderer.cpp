/*
 * Records where an object has been and draws a ribbon through those points that faces the camera.
 * LateTick ages the points, drops old ones from the front and adds the present position at the
 * back; Draw derives width and colour from each point's age.
 */
#include "engine/render/trail_renderer.hpp"

#include "engine/assets/class.hpp"
#include "engine/time/time.hpp"

namespace engine {

void TrailRenderer::Describe(Class<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time).Range(0.01, 60);
    type.Field("width", &TrailRenderer::width);
    type.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    type.Field("colorsAlong", &TrailRenderer::colorsAlong);
}

void TrailRenderer::Enabled() {
    Drawable::Enabled();
    Clear();
}

void TrailRenderer::LateTick() {
    for (Point& point : _points) point.age += Time::deltaTime();
    // One point that is too old stays, as the tip.
    while (_points.size() > 1 && _points[1].age >= time) _points.erase(_points.begin());

    constexpr float leastStep = 0.01f;
    const Vec3 position = transform().position();
    // Small moves add no point, so the newest one ages while the object rests. Once it is the last
    // one left, its age is held at 0, and the next trail starts fresh from there.
    if (_points.empty() || glm::distance(_points.back().position, position) > leastStep)
        _points.push_back({position, 0});
    else if (_points.size() == 1)
        _points[0].age = 0;
}

void TrailRenderer::Draw(DrawList& list) const {
    if (_points.size() < 2) return;
    Vec3 lastLeft;
    Vec3 lastRight;
    Color lastColor;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec3 heading =
            _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        // The oldest point counts as fully spent, so the ribbon ends in a tip even while it is
        // young. With a time of 0.25, an age of 0.1 gives 0.4 and leaves 60 % of the width.
        const float spent = i == 0 ? 1 : Clamp01(_points[i].age / time);
        const Vec3 side = Normalized(glm::cross(heading, list.cameraForward())) *
                          (width * widthMultiplier * (1 - spent) / 2);
        const Vec3 left = _points[i].position - side;
        const Vec3 right = _points[i].position + side;
        const Color color = colorsAlong.Evaluate(spent);
        if (i > 0) list.AddQuad({{lastLeft, lastRight, right, left}, {lastColor, lastColor, color, color}});
        lastLeft = left;
        lastRight = right;
        lastColor = color;
    }
}

}  // namespace engine
