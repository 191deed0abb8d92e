#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
    enum class Kind { Null, Scalar, Parameter, List, Map };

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
    const std::string& text() const;
    /// A number as written, or arithmetic over numbers and parameters such as `4.5 / ($rows - 10)`.
    /// Always finite.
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
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    /// Where it is written, and what it stands for: they differ for a parameter.
    const DataNode* _place;
    const DataNode* _node;
    const DataScope* _scope;
    SceneObject* _self;
    /// The use of a file whose placement leaves this out, if it stands for such a parameter.
    const DataScope* _leftOutBy = nullptr;
};

/// One use of a scene or template file: what its paths start from, and what its parameters stand for.
struct DataScope {
    SceneObject* root = nullptr;
    /// The file, and where it is placed as a template ("levels/meadow/shop.yaml:12"); empty for one that is
    /// loaded on its own.
    std::string file;
    std::string placement;
    std::map<std::string, Data, std::less<>> parameters;
    /// Numbers worked out from parameters, as in `$rows * 2.6 + 0.4`.
    mutable std::deque<DataNode> worked;
};

}  // namespace engine
