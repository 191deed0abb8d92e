#include "engine/assets/data.hpp"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"

namespace engine {

Data::Data(const DataNode& node, const DataScope* scope, SceneObject* self)
    : _place(&node), _node(&node), _scope(scope), _self(self) {
    if (node.kind != DataNode::Kind::Parameter) return;
    if (!scope || !scope->parameters.contains(node.text)) Fail("this file has no parameter " + node.text);
    const Data& argument = scope->parameters.find(node.text)->second;
    _node = argument._node;
    _scope = argument._scope;
}

const std::string& Data::text() const {
    if (!isScalar()) Fail(isNull() ? "has no value" : "expected a single value");
    return _node->text;
}

double Data::number() const {
    if (!isScalar()) Fail("expected a number");
    const std::string& digits = text();
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto result = std::from_chars(digits.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end ||
        !(std::abs(value) <= std::numeric_limits<float>::max()))
        Fail(fmt::format("expected a number, not \"{}\"", digits));
    return value;
}

std::vector<Data> Data::items() const {
    if (!isList()) Fail("expected a list");
    std::vector<Data> items;
    for (const DataNode& child : _node->children) items.emplace_back(child, _scope, _self);
    return items;
}

std::vector<Data> Data::entries() const {
    if (!isMap() && !isNull()) Fail("expected names with values");
    std::vector<Data> entries;
    for (const DataNode& child : _node->children) entries.emplace_back(child, _scope, _self);
    return entries;
}

std::optional<Data> Data::Find(std::string_view key) const {
    if (!isMap()) return std::nullopt;
    for (const DataNode& child : _node->children)
        if (child.key == key) return Data(child, _scope, _self);
    return std::nullopt;
}

SceneObject& Data::FindObject(const std::string& path) const {
    SceneObject* start = _scope ? _scope->root : nullptr;
    std::string steps = path;

    if (path.starts_with('.')) {
        start = _self;
    } else if (path.starts_with('/')) {
        steps.erase(0, 1);
    } else if (!path.empty() && path.front() >= 'a' && path.front() <= 'z') {
        const auto [file, inner] = Assets::Split(path);
        if (!assets().Exists(file)) Fail(fmt::format("there is no template {}.yaml", file));
        start = &assets().LoadTemplate(file);
        steps = inner;
    }

    SceneObject* found = start ? start->Find(steps) : nullptr;
    if (!found) Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
}

Data Data::WithSelf(SceneObject& self) const {
    Data data = *this;
    data._self = &self;
    return data;
}

std::string Data::where() const {
    return fmt::format("{}:{}", *_place->file, _place->line);
}

void Data::Fail(std::string_view reason) const {
    std::string message =
        fmt::format("{}:{}: {}{}{}", *_place->file, _place->line, key(), key().empty() ? "" : ": ", reason);
    if (_node != _place)
        message += fmt::format(" (given as {} in {}:{})", _node->key, *_node->file, _node->line);
    throw DataError(message);
}

}  // namespace engine
