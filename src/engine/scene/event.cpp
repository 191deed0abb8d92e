/*
 * Ties events to component actions named in scene data. Read resolves and checks the texts,
 * CopyFrom points the wires at a clone's own components, and InvokeWired looks up each action by
 * name on targets that still live.
 */
#include "engine/scene/event.hpp"

#include <fmt/format.h>

#include "engine/assets/class.hpp"

namespace engine {

void EventWiring::Read(const Data& data) {
    _wires.clear();
    if (data.isNull()) return;
    for (const Data& wire : data.isList() ? data.items() : std::vector{data}) {
        const std::string& text = wire.text();
        // Without a slash, rfind gives npos and adding 1 wraps to 0, so the path is empty.
        // "Door/Lock.Open" has classStart 5 and dot 9: path "Door/", class "Lock", action "Open".
        const auto classStart = text.rfind('/') + 1;
        const auto dot = text.find('.', classStart);
        if (dot == std::string::npos) wire.Fail("expected Path/Class.Action");

        const SceneObject& object = wire.FindObject(text.substr(0, classStart));
        const std::string className = text.substr(classStart, dot - classStart);
        const std::string action = text.substr(dot + 1);
        Component* target = FindComponent(object, className);
        if (!target) wire.Fail(fmt::format("{} has no {}", object.label(), className));
        if (!target->classInfo().FindAction(dynamic_cast<void*>(target), action))
            wire.Fail(fmt::format("{} has no action {}", className, action));
        _wires.push_back({target, action});
    }
}

void EventWiring::CopyFrom(const EventWiring& source, const Cloner& cloner) {
    _wires = source._wires;
    for (Wire& wire : _wires) wire.target = cloner.Remap(wire.target);
}

void EventWiring::InvokeWired() const {
    for (const auto& [target, action] : _wires)
        if (target) target->classInfo().FindAction(dynamic_cast<void*>(target.get()), action)();
}

}  // namespace engine
