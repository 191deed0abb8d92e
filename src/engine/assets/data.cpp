#include "engine/assets/data.hpp"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"

namespace engine {

namespace {

/// `value` carried through steps such as "* 2.6 + 0.4", in the order written.
double Calculate(double value, std::string_view steps, const Data& place) {
    const auto skipSpaces = [&] {
        steps.remove_prefix(std::min(steps.find_first_not_of(' '), steps.size()));
    };
    for (skipSpaces(); !steps.empty(); skipSpaces()) {
        const char operation = steps.front();
        steps.remove_prefix(1);
        skipSpaces();
        double operand = 0;
        const auto [end, error] = std::from_chars(steps.data(), steps.data() + steps.size(), operand);
        if (std::string_view("+-*/").find(operation) == std::string_view::npos || error != std::errc())
            place.Fail(
                "expected a parameter, then steps such as + 1.5 or * 2, each an operation and a number");
        steps.remove_prefix(static_cast<std::size_t>(end - steps.data()));
        value = operation == '+'   ? value + operand
                : operation == '-' ? value - operand
                : operation == '*' ? value * operand
                                   : value / operand;
    }
    return value;
}

}  // namespace

Data::Data(const DataNode& node, const DataScope* scope, SceneObject* self)
    : _place(&node), _node(&node), _scope(scope), _self(self) {
    if (node.kind != DataNode::Kind::Parameter) return;
    const std::string_view text = node.text;
    const std::string name(text.substr(0, text.find_first_of(" +-*/")));
    if (!scope || !scope->parameters.contains(name)) Fail("this file has no parameter " + name);
    const Data& argument = scope->parameters.find(name)->second;
    _node = argument._node;
    _scope = argument._scope;
    if (name.size() == text.size()) return;

    // The result stands where the parameter is used, so that a bad one is reported there.
    const double value = Calculate(argument.number(), text.substr(name.size()), *this);
    _node = _place = &scope->worked.emplace_back(DataNode{.kind = DataNode::Kind::Scalar,
                                                          .key = node.key,
                                                          .text = fmt::format("{}", value),
                                                          .file = node.file,
                                                          .line = node.line});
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
