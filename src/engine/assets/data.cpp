/*
 * Turns parsed YAML nodes into values, filling in `$name` parameters and working out arithmetic
 * over them. A `Data` resolves a plain `$name` when it is constructed, by asking its `DataScope`,
 * while arithmetic stays text until `number` is called. The scope looks up parameters on demand,
 * caches what they stand for and their numbers, and keeps the names in progress on one chain, by
 * which it notices circles. Each `Data` remembers both where it is written and where its value
 * comes from, so that errors can name both. It points into nodes and scopes, which must outlive
 * it.
 */
#include "engine/assets/data.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"

namespace engine {

namespace {

/// How deep parentheses and minus signs may nest in one text, and parameters may lead from one to the next
/// in one file: far more than any file needs, and far less than would exhaust the stack.
constexpr int deepestArithmetic = 64;
constexpr std::size_t longestChain = 64;

/// Each `$name` that a text names, once, in the order written.
std::vector<std::string_view> ParametersIn(std::string_view text) {
    std::vector<std::string_view> names;
    for (auto mark = text.find('$'); mark != text.npos; mark = text.find('$', mark + 1)) {
        const std::string_view rest = text.substr(mark + 1);
        // Without an ending character the search gives `npos`, and the name runs to the end of the
        // text.
        const std::string_view name =
            rest.substr(0, std::min(rest.find_first_of(DataNode::nameEnds), rest.size()));
        if (!name.empty() && !std::ranges::count(names, name)) names.push_back(name);
    }
    return names;
}

/// Works out arithmetic over numbers and a file's parameters, such as "(1.6 - $front) / 10" or "0 - 4.5":
/// the usual precedence, parentheses, and a minus sign before any term. It is the one place where a text
/// becomes a number from parameters, and it runs only where a field asks for a number, so a text field
/// reads `$rows + 1` as it is written.
class Arithmetic {
public:
    /// A text is taken for arithmetic only where a number is asked for, and a plain number never is.
    static bool Resembles(std::string_view text) { return text.find_first_of("+-*/()$") != text.npos; }

    /// `place` is where the text is written, and has the parameters that it names.
    Arithmetic(std::string_view text, const Data& place, const DataScope* scope)
        : _text(text), _written(text), _place(&place), _scope(scope) {}

    double Evaluate() {
        const double value = Sum();
        // `Sum` stops at the first thing that it cannot use, so what is left over, such as the `)`
        // in `1 + 2)`, has to be refused here.
        if (!Done()) Refuse();
        // Negated so that NaN, which fails every comparison, is refused along with infinity.
        if (!(std::abs(value) <= std::numeric_limits<float>::max()))
            _place->Fail(fmt::format("\"{}\" works out to a number too large", _written));
        return value;
    }

    /// The parameters that a text names, in the order written, if it reads as arithmetic; none if it does
    /// not, as a text such as "$rows of tiles" does not. Nothing is worked out.
    static std::vector<std::string_view> Names(std::string_view text) {
        // Most texts name nothing, and telling a text from arithmetic takes an exception.
        if (text.find('$') == std::string_view::npos) return {};
        std::vector<std::string_view> names;
        // The same parser runs without values, so what counts as arithmetic cannot differ from
        // what `Evaluate` accepts. For "$rows of tiles" it collects `rows` and stops at "of";
        // `Done` is then false and the name is dropped.
        Arithmetic reading(text, names);
        try {
            reading.Sum();
            if (reading.Done()) return names;
        } catch (const NoArithmetic&) {
            // A text, which names nothing.
        }
        return {};
    }

private:
    struct NoArithmetic {};

    // Leaves `_place` and `_scope` null, so the parsing code must test `_names` before it uses
    // either.
    Arithmetic(std::string_view text, std::vector<std::string_view>& names)
        : _text(text), _written(text), _names(&names) {}

    // Works from left to right: `10 - 4 - 3` is 6 - 3 = 3. Products are read whole first, which
    // gives them precedence.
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
                // When only names are read, each parameter counts as 1, so `4 / ($rows - 1)` would
                // seem to divide by zero whatever `rows` is.
                if (divisor == 0 && !_names) _place->Fail("divides by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }

    // Parentheses and minus signs both recurse through here, so this one counter bounds the stack.
    // A throw skips the decrement, which does no harm as it ends the parse.
    double Factor() {
        if (++_depth > deepestArithmetic) {
            if (_names) throw NoArithmetic();
            _place->Fail(fmt::format("nests more than {} parentheses and minus signs", deepestArithmetic));
        }
        const double value = Term();
        --_depth;
        return value;
    }

    double Term() {
        // Negates one factor only, so `-2 * 3` is (-2) * 3, and `2 * -3` needs no parentheses.
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Refuse();
            return value;
        }
        if (Take('$')) {
            const std::size_t end = std::min(_text.find_first_of(DataNode::nameEnds), _text.size());
            const std::string_view name = _text.substr(0, end);
            _text.remove_prefix(end);
            if (name.empty()) Refuse();
            if (_names) {
                _names->push_back(name);
                // Any number would do, as the result is thrown away.
                return 1;
            }
            if (!_scope) _place->Fail("there are no parameters here");
            return _scope->Number(name, *_place);
        }
        // Digits only: the parser of numbers would also take words such as "inf".
        if (_text.empty() ||
            !(std::isdigit(static_cast<unsigned char>(_text.front())) || _text.front() == '.'))
            Refuse();
        double value = 0;
        // Reads as much as forms a number and leaves the rest: of `2.6 + 0.4` it takes `2.6`.
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
        if (error != std::errc()) Refuse();
        _text.remove_prefix(static_cast<std::size_t>(end - _text.data()));
        return value;
    }

    // Skips leading spaces even when the symbol is not there. `Term` relies on this when it looks
    // straight at the first character for a digit.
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
        if (_names) throw NoArithmetic();
        _place->Fail(
            fmt::format("expected arithmetic of numbers and parameters, such as $rows * 2.6 + 0.4 or "
                        "(1.6 - $front) / 10, not \"{}\"",
                        _written));
    }

    std::string_view _text;
    const std::string_view _written;
    const Data* _place = nullptr;
    const DataScope* _scope = nullptr;
    /// Where the parameters that it names are kept, when it is only read and nothing is worked out.
    std::vector<std::string_view>* _names = nullptr;
    int _depth = 0;
};

}  // namespace

// For a `$name`, `_place` stays where it is written, while node and scope come from the value, so
// that a list's items are read with the parameters of the file that wrote the list. `_self` stays
// the user's, so a path starting with a dot begins at the object being read. The value is already
// resolved itself, so one step is enough even where `$a` stands for `$b`.
Data::Data(const DataNode& node, const DataScope* scope, SceneObject* self)
    : _place(&node), _node(&node), _scope(scope), _self(self) {
    if (node.kind != DataNode::Kind::Parameter) return;
    const std::string_view name = std::string_view(node.text).substr(1);
    if (!scope) Fail("this file has no parameter " + std::string(name));
    const Data& value = scope->Parameter(name, *this);
    _node = value._node;
    _scope = value._scope;
    _leftOutBy = value._leftOutBy;
    _parameterOf = scope;
    _parameter = name;
}

// The mark makes `Fail` blame the placement, and the constructor passes it on to parameters that
// stand for this one.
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
    // A plain number such as `-3` is used up by `from_chars` and never gets here; `4.5 / 2` leaves
    // a rest and does.
    if (result.ptr != end && Arithmetic::Resembles(digits)) {
        // Through the parameter, which works it out once and notices a circle; otherwise it is written here.
        if (_parameterOf) return _parameterOf->Number(_parameter, *this);
        return Arithmetic(digits, *this, _scope).Evaluate();
    }
    // The size test also refuses "inf" and "nan", which `from_chars` accepts.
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

// Gives nothing for a value that is no map, instead of failing. A key written with a null value is
// found, which lets callers tell it from a missing one. Throws if the entry is a `$name` that
// cannot be resolved.
std::optional<Data> Data::Find(std::string_view key) const {
    if (!isMap()) return std::nullopt;
    for (const DataNode& child : _node->children)
        if (child.key == key) return Data(child, _scope, _self);
    return std::nullopt;
}

// The first character picks the start: a dot the object being read, a slash the root, a lowercase
// letter a template file, and anything else the root. With no start, as without a scope, the path
// counts as not found.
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
    throw DataError(fmt::format("{}:{}: {}{}{}{}", *_place->file, _place->line, key(),
                                key().empty() ? "" : ": ", reason, Givens()));
}

// A value reached through `$name` gets one note, for the place that finally gives it. Otherwise
// the text, or each direct item of a list, is searched for names.
std::string Data::Givens() const {
    if (_node != _place) return fmt::format(" (given as {} in {})", _node->key, whereGiven());
    if (!_scope) return "";

    // A list is named by its numbers, as in `box: [10, 0.2, $front * -1 + 3]`.
    std::vector<const DataNode*> written{_node};
    if (isList())
        for (const DataNode& item : _node->children) written.push_back(&item);
    std::vector<std::string_view> named;
    std::string givens;
    for (const DataNode* node : written) {
        if (node->kind != DataNode::Kind::Scalar && node->kind != DataNode::Kind::Parameter) continue;
        for (const std::string_view name : ParametersIn(node->text)) {
            // `Known` only looks at what is cached. Resolving a parameter here could throw a
            // second error while the first is being worded.
            const Data* value = _scope->Known(name);
            if (std::ranges::count(named, name) || !value || value->_leftOutBy) continue;
            named.push_back(name);
            givens += fmt::format(" (given as {} in {})", value->_node->key, value->whereGiven());
        }
    }
    return givens;
}

// Ties a name's time on the chain to a scope, so that it comes off when an exception passes too.
// The name must be given or declared, as `Written` is dereferenced.
class DataScope::Working {
public:
    Working(const DataScope& scope, std::string_view name) : _scope(scope) {
        if (std::ranges::count(scope._working, name)) scope.RefuseCircle(name);
        if (scope._working.size() == longestChain) {
            const DataNode& written = *scope.Written(name);
            throw DataError(fmt::format("{}:{}: {}: parameters lead from one to the next more than {} deep",
                                        *written.file, written.line, name, longestChain));
        }
        // Comes last: if the constructor throws, the destructor does not run, so nothing may have
        // been added by then.
        scope._working.emplace_back(name);
    }
    ~Working() { _scope._working.pop_back(); }

    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

private:
    const DataScope& _scope;
};

const Data& DataScope::Parameter(std::string_view name, const Data& user) const {
    if (const auto found = given.find(name); found != given.end()) return found->second;
    if (const auto found = _defaults.find(name); found != _defaults.end()) {
        // An empty slot means that the lookup of this default is still running further up the
        // stack, so it has led back to itself.
        if (!found->second) RefuseCircle(name);
        return *found->second;
    }
    const DataNode* declaration = Written(name);
    if (!declaration) user.Fail("this file has no parameter " + std::string(name));

    // The empty slot marks the lookup as running. Lookups nested in it add entries, but a
    // `std::map` keeps iterators and references valid, so `slot` and the returned reference hold.
    const auto slot = _defaults.emplace(name, std::nullopt).first;
    try {
        const Working working(*this, name);
        // A `~` is missing only where a placement could have given it; in a file loaded on its own
        // it is simply null.
        const bool leftOut = declaration->kind == DataNode::Kind::Null && !placement.empty();
        slot->second = leftOut ? Data::LeftOut(*declaration, *this) : Data(*declaration, this);
    } catch (...) {
        // Otherwise the empty slot would make the next lookup report a circle.
        _defaults.erase(slot);
        throw;
    }
    return *slot->second;
}

double DataScope::Number(std::string_view name, const Data& user) const {
    if (const auto found = _numbers.find(name); found != _numbers.end()) return found->second;
    // Must come before `Working`: `Parameter` puts the same name on the chain for a while, and
    // would take it for a circle if it were there already.
    const Data& value = Parameter(name, user);
    const Working working(*this, name);
    // May come back here for other parameters: with `rows` at 4, `$rows * 2.6 + 0.4` first asks
    // for `rows` and then gives 10.8.
    const double number = value.number();
    _numbers.emplace(name, number);
    return number;
}

void DataScope::Check(std::string_view name, const Data& user) const {
    if (_checked.contains(name)) return;
    Parameter(name, user);
    {
        const Working working(*this, name);
        if (const auto found = given.find(name); found != given.end()) {
            // Written where the file is placed, of the parameters there, which cannot lead back here.
            const Data& argument = found->second;
            // For an argument written as `$name`, `_scope` is already that of the value, so the
            // scope where it is written has to come from `_parameterOf`.
            const DataScope* home = argument._parameterOf ? argument._parameterOf : argument._scope;
            if (home) home->CheckNames(*argument._place, false);
        } else {
            CheckNames(*Written(name), true);
        }
    }
    // Reached only when nothing was refused, so a failed check is not remembered as passed.
    _checked.emplace(name);
}

void DataScope::CheckNames(const DataNode& written, bool follow) const {
    std::vector<std::string_view> names;
    if (written.kind == DataNode::Kind::Parameter)
        names.push_back(std::string_view(written.text).substr(1));
    else if (written.kind == DataNode::Kind::Scalar)
        names = Arithmetic::Names(written.text);
    for (const DataNode& child : written.children) CheckNames(child, false);

    const Data place(written, this);
    for (const std::string_view name : names) {
        Parameter(name, place);
        if (follow) Check(name, place);
    }
}

const DataNode* DataScope::Written(std::string_view name) const {
    if (const auto found = given.find(name); found != given.end()) return found->second._place;
    if (!declared) return nullptr;
    const auto found = std::ranges::find(declared->children, name, &DataNode::key);
    return found != declared->children.end() ? &*found : nullptr;
}

// Null also while a default is still being looked up, when its slot is empty.
const Data* DataScope::Known(std::string_view name) const {
    if (const auto found = given.find(name); found != given.end()) return &found->second;
    const auto found = _defaults.find(name);
    return found != _defaults.end() && found->second ? &*found->second : nullptr;
}

void DataScope::RefuseCircle(std::string_view name) const {
    // Named from the parameter that is written first, at its line.
    std::vector<std::string_view> circle(std::ranges::find(_working, name), _working.end());
    const auto line = [&](std::string_view member) { return Written(member)->line; };
    // The same circle thus gives the same message whichever member was asked for first.
    std::ranges::rotate(circle, std::ranges::min_element(circle, std::less(), line));

    std::vector<std::string> equations;
    for (const std::string_view member : circle)
        equations.push_back(fmt::format("{} = {}", member, Written(member)->text));
    const std::string who =
        circle.size() == 1 ? fmt::format("{} refers to itself", name)
                           : fmt::format("{} and {} refer to each other",
                                         fmt::join(circle.begin(), circle.end() - 1, ", "), circle.back());
    const DataNode& first = *Written(circle.front());
    throw DataError(fmt::format("{}:{}: {}: {}", *first.file, first.line, who, fmt::join(equations, ", ")));
}

}  // namespace engine
