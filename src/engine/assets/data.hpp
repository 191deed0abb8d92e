#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
struct DataScope;

/// Something is wrong with an asset. The message says where and why.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One node of a parsed YAML file.
struct DataNode {
    /// A parameter is a plain `$name`, written without quotes; arithmetic over parameters is a scalar.
    enum class Kind { Null, Scalar, Parameter, List, Map };

    /// What ends a parameter's name after its `$`.
    static constexpr std::string_view nameEnds = " +-*/()";

    /// `file` must outlive the nodes.
    static DataNode Parse(const std::string& yaml, const std::string& file);

    Kind kind = Kind::Null;
    /// Its key in a map; a list's items carry the key of the list.
    std::string key;
    std::string text;
    std::vector<DataNode> children;
    const std::string* file = nullptr;
    int line = 0;
};

/// A value being loaded, with template parameters filled in. Valid only during the load.
/// Asking it for what it is not throws a `DataError` that names file, line and field.
class Data {
public:
    /// `self` is the object whose component is being read.
    explicit Data(const DataNode& node, const DataScope* scope = nullptr, SceneObject* self = nullptr);
    /// A parameter that its file declares as `~` and that the file's placement leaves out. Where a value is
    /// needed, it is refused at the placement, which is where it is missing.
    static Data LeftOut(const DataNode& declaration, const DataScope& scope);

    bool isNull() const { return _node->kind == DataNode::Kind::Null; }
    bool isScalar() const { return _node->kind == DataNode::Kind::Scalar; }
    bool isList() const { return _node->kind == DataNode::Kind::List; }
    bool isMap() const { return _node->kind == DataNode::Kind::Map; }

    const std::string& key() const { return _place->key; }
    /// As written: arithmetic such as `$rows + 1` becomes a number only through `number`.
    const std::string& text() const;
    /// A number as written, or arithmetic over numbers and parameters such as `4.5 / ($rows - 10)`, which
    /// sees every parameter of the file where it is written. Always finite.
    double number() const;
    std::vector<Data> items() const;
    /// A map's values in the order written, each with its `key`. Nothing counts as an empty map.
    std::vector<Data> entries() const;
    std::optional<Data> Find(std::string_view key) const;

    /// Any type that a field may have. Needs engine/assets/class.hpp.
    template <class T>
    T As() const;

    /// The object that a reference written here names.
    SceneObject& FindObject(const std::string& path) const;
    Data WithSelf(SceneObject& self) const;

    /// "levels/meadow/shop.yaml:12": where it is written.
    std::string where() const;
    /// Where its value is: for a parameter, in the `with` or the default that gives it.
    std::string whereGiven() const;
    /// Says where it is written, and where each parameter that its value is made of is given.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend struct DataScope;

    /// " (given as front in levels/meadow/shop.yaml:4)" for each parameter that its value stands for or
    /// works out from.
    std::string Givens() const;

    /// Where it is written, and what it stands for: they differ for a parameter.
    const DataNode* _place;
    const DataNode* _node;
    const DataScope* _scope;
    SceneObject* _self;
    /// The use of a file whose placement leaves this out, if it stands for such a parameter.
    const DataScope* _leftOutBy = nullptr;
    /// The parameter that it is written as, `$name`, and the use of the file that has it.
    const DataScope* _parameterOf = nullptr;
    std::string_view _parameter;
};

/// One use of a scene or template file: what its paths start from, and what its parameters stand for.
/// A parameter is looked up, and its number worked out, when it is first asked for, so that it may name
/// any other of the file's parameters, in any order; one that comes back to itself is refused.
struct DataScope {
    DataScope(SceneObject& root, std::string file, std::string placement)
        : root(&root), file(std::move(file)), placement(std::move(placement)) {}

    SceneObject* root;
    /// The file, and where it is placed as a template ("levels/meadow/shop.yaml:12"); empty for one that is
    /// loaded on its own.
    std::string file;
    std::string placement;
    /// The placement's `with`, each read in the scope where it is written.
    std::map<std::string, Data, std::less<>> given;
    /// The file's `params`, with their defaults; null if it declares none.
    const DataNode* declared = nullptr;

    /// What `$name` stands for: what is given for it, or else its default. `user` is where it is written.
    const Data& Parameter(std::string_view name, const Data& user) const;
    /// The number that it stands for, worked out once.
    double Number(std::string_view name, const Data& user) const;
    /// Refuses, whether anything asks for it or not, a parameter whose value names a parameter that its
    /// file does not have, or that comes back to itself: as `$name`, in arithmetic or inside a list or a map.
    void Check(std::string_view name, const Data& user) const;

private:
    friend class Data;
    /// Holds a parameter on the chain of those being looked up or worked out.
    class Working;

    const DataNode* Written(std::string_view name) const;
    /// The parameter whose value is already known, or null.
    const Data* Known(std::string_view name) const;
    [[noreturn]] void RefuseCircle(std::string_view name) const;
    /// `follow` goes on to check what each parameter that it names stands for, to find a circle.
    void CheckNames(const DataNode& written, bool follow) const;

    /// Defaults as they are looked up; empty while one is.
    mutable std::map<std::string, std::optional<Data>, std::less<>> _defaults;
    mutable std::map<std::string, double, std::less<>> _numbers;
    mutable std::vector<std::string> _working;
    mutable std::set<std::string, std::less<>> _checked;
};

}  // namespace engine
