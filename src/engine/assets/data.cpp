#include "engine/assets/data.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"

namespace engine {

namespace {

/// Works out arithmetic over numbers and a file's parameters, such as "(1.6 - $front) / 10" or "0 - 4.5":
/// the usual precedence, parentheses, and a minus sign before any term.
class Arithmetic {
public:
    /// A text is taken for arithmetic only where a number is asked for, and a plain number never is.
    static bool Resembles(std::string_view text) { return text.find_first_of("+-*/()$") != text.npos; }

    Arithmetic(std::string_view text, const DataScope* scope, const Data& place)
        : _text(text), _written(text), _scope(scope), _place(place) {}

    double Evaluate() {
        const double value = Sum();
        if (!Done()) Refuse();
        if (!(std::abs(value) <= std::numeric_limits<float>::max()))
            _place.Fail(fmt::format("\"{}\" works out to a number too large", _written));
        return value;
    }

private:
    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                const double divisor = Factor();
                if (divisor == 0) _place.Fail("divides by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Refuse();
            return value;
        }
        if (Take('$')) {
            const std::size_t end = std::min(_text.find_first_of(" +-*/()"), _text.size());
            const std::string name(_text.substr(0, end));
            _text.remove_prefix(end);
            if (name.empty()) Refuse();
            if (!_scope) _place.Fail("there are no parameters here");
            const auto parameter = _scope->parameters.find(name);
            if (parameter == _scope->parameters.end()) _place.Fail("this file has no parameter " + name);
            return parameter->second.number();
        }
        // Digits only: the parser of numbers would also take words such as "inf".
        if (_text.empty() ||
            !(std::isdigit(static_cast<unsigned char>(_text.front())) || _text.front() == '.'))
            Refuse();
        double value = 0;
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
        if (error != std::errc()) Refuse();
        _text.remove_prefix(static_cast<std::size_t>(end - _text.data()));
        return value;
    }

    bool Take(char symbol) {
        SkipSpaces();
        if (_text.empty() || _text.front() != symbol) return false;
        _text.remove_prefix(1);
        SkipSpaces();
        return true;
    }

    bool Done() {
        SkipSpaces();
        return _text.empty();
    }

    void SkipSpaces() { _text.remove_prefix(std::min(_text.find_first_not_of(' '), _text.size())); }

    [[noreturn]] void Refuse() const {
        _place.Fail(
            fmt::format("expected arithmetic of numbers and parameters, such as $rows * 2.6 + 0.4 or "
                        "(1.6 - $front) / 10, not \"{}\"",
                        _written));
    }

    std::string_view _text;
    const std::string_view _written;
    const DataScope* _scope;
    const Data& _place;
};

}  // namespace

Data::Data(const DataNode& node, const DataScope* scope, SceneObject* self)
    : _place(&node), _node(&node), _scope(scope), _self(self) {
    if (node.kind != DataNode::Kind::Parameter) return;
    const std::string_view text = node.text;
    const std::string_view name = text.substr(1);
    if (name.find_first_of(" +-*/()") == std::string_view::npos) {
        if (!scope || !scope->parameters.contains(name))
            Fail("this file has no parameter " + std::string(name));
        const Data& argument = scope->parameters.find(name)->second;
        _node = argument._node;
        _scope = argument._scope;
        _leftOutBy = argument._leftOutBy;
        return;
    }

    // The result stands where the arithmetic is written, so that a bad one is reported there.
    if (!scope) Fail("there are no parameters here");
    const double value = Arithmetic(text, scope, *this).Evaluate();
    _node = _place = &scope->worked.emplace_back(DataNode{.kind = DataNode::Kind::Scalar,
                                                          .key = node.key,
                                                          .text = fmt::format("{}", value),
                                                          .file = node.file,
                                                          .line = node.line});
}

Data Data::LeftOut(const DataNode& declaration, const DataScope& scope) {
    Data data(declaration, &scope);
    data._leftOutBy = &scope;
    return data;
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
    if (result.ptr != end && Arithmetic::Resembles(digits))
        return Arithmetic(digits, _scope, *this).Evaluate();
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

std::string Data::whereGiven() const {
    return fmt::format("{}:{}", *_node->file, _node->line);
}

void Data::Fail(std::string_view reason) const {
    if (_leftOutBy)
        throw DataError(fmt::format("{}: {} is missing: {} has no default for it ({}:{}: {}{}{})",
                                    _leftOutBy->placement, _node->key, _leftOutBy->file, *_place->file,
                                    _place->line, key(), key().empty() ? "" : ": ", reason));
    std::string message =
        fmt::format("{}:{}: {}{}{}", *_place->file, _place->line, key(), key().empty() ? "" : ": ", reason);
    if (_node != _place)
        message += fmt::format(" (given as {} in {}:{})", _node->key, *_node->file, _node->line);
    throw DataError(message);
}

}  // namespace engine
