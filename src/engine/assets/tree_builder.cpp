/*
 * Expands a file and the templates placed in it into a tree of objects, and reads the components'
 * fields only afterwards. Build goes through ApplyFile, which opens a scope for one file's
 * parameters, and Apply, which fills one object and recurses into its templates and children.
 * Components are created on the way, but their data is only gathered in `_fields`. ReadFields
 * consumes it, so it must run after Build and on the same builder, whose `_scopes` that data was
 * made with.
 */
#include "engine/assets/tree_builder.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/scene/layers.hpp"

namespace engine {
namespace {

/// Far more than the game needs, and far less than would exhaust the stack.
constexpr std::size_t deepestPlacing = 64;

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::Build(const std::string& path) {
    std::unique_ptr<SceneObject> root(new SceneObject(std::filesystem::path(path).stem()));
    ApplyFile(*root, path, "", std::nullopt);
    return root;
}

// All components have their fields before the first check runs, so a check can rely on what
// another component holds. Where several layers give `enabled`, the last one wins, which is the
// outermost override.
void TreeBuilder::ReadFields() {
    for (Component* component : _components) {
        const auto& layers = _fields[component];
        for (const Data& fields : layers)
            if (const auto enabled = fields.Find("enabled")) component->SetEnabled(enabled->As<bool>());
        // The cast yields the address of the whole object, which can differ from that of its
        // Component base; the class info gets the bare pointer without a type.
        component->classInfo().Read(layers, dynamic_cast<void*>(component));
    }
    for (Component* component : _components)
        Located(_fields[component].front(),
                [&] { component->classInfo().Check(dynamic_cast<void*>(component)); });
}

void TreeBuilder::ApplyFile(SceneObject& object, const std::string& path, const std::string& placement,
                            const std::optional<Data>& arguments) {
    // Nested templates append to `_scopes` while this reference and the pointers to it are in use;
    // a deque keeps its elements in place as it grows at the end.
    DataScope& scope = _scopes.emplace_back(object, path, placement);
    const DataNode& document = assets().Document(path);

    if (arguments)
        for (const Data& argument : arguments->entries()) scope.given.emplace(argument.key(), argument);

    const auto declared = std::ranges::find(document.children, "params", &DataNode::key);
    if (declared != document.children.end()) {
        if (declared->kind != DataNode::Kind::Map) Data(*declared).Fail("expected names with values");
        scope.declared = &*declared;
    }
    for (const auto& [name, value] : scope.given)
        if (!scope.declared || !std::ranges::count(scope.declared->children, name, &DataNode::key))
            value.Fail(path + " has no such parameter");
    // Each is checked at once, so that a value that names nothing, or comes back to itself, is refused even
    // where nothing uses it.
    if (scope.declared)
        for (const DataNode& parameter : scope.declared->children)
            scope.Check(parameter.key, Data(*declared));

    // On the list before its content is applied, so that a template which places itself, directly
    // or through others, is found there.
    _files.push_back(path);
    Apply(object, Data(document, &scope));
    _files.pop_back();
}

void TreeBuilder::Apply(SceneObject& object, const Data& data) {
    // The outermost place wins: a station as its level writes it, not as its template does.
    if (object._source.empty()) object._source = data.where();
    // The template goes first, so that the entries below overwrite what it set, such as its name
    // or position, and `set` can reach the objects it made.
    if (const auto source = data.Find("template")) {
        const std::string& path = source->text();
        if (path.find('#') != std::string::npos) source->Fail("must be a whole file, without '#'");
        if (!assets().Exists(path)) source->Fail(fmt::format("there is no template {}.yaml", path));
        if (std::ranges::count(_files, path)) source->Fail(path + " contains itself");
        // `_files` also holds the file being built, so a chain has at most 64 files with that one
        // included.
        if (_files.size() == deepestPlacing)
            source->Fail(
                fmt::format("templates are placed inside one another more than {} deep", deepestPlacing));
        ApplyFile(object, path, data.where(), data.Find("with"));
    } else if (const auto arguments = data.Find("with")) {
        arguments->Fail("needs a template");
    }

    for (const Data& entry : data.entries()) {
        const std::string& key = entry.key();
        if (key == "name") {
            object.SetName(entry.text());
        } else if (key == "active") {
            object.SetActive(entry.As<bool>());
        } else if (key == "layer") {
            object.SetLayer(Service<Layers>().Read(entry));
        } else if (key == "position") {
            object.transform().SetLocalPosition(entry.As<Vec3>());
        } else if (key == "rotation") {
            object.transform().SetLocalAngles(entry.As<Vec3>());
        } else if (key == "scale") {
            object.transform().SetLocalScale(entry.As<Vec3>());
        } else if (key == "components") {
            for (const Data& component : entry.entries()) AddComponent(object, component);
        } else if (key == "children") {
            for (const Data& child : entry.items())
                Apply(object.Adopt(std::unique_ptr<SceneObject>(new SceneObject("Object"))), child);
        } else if (key != "template" && key != "with" && key != "params" && key != "set") {
            entry.Fail("an object has no such property");
        }
    }

    // Last, when the components and children that a path may name exist. A template's own `set`
    // has run by then, which puts inner overrides before outer ones in `_fields`.
    if (const auto overrides = data.Find("set"))
        for (const Data& entry : overrides->entries()) Override(object, entry);
}

void TreeBuilder::AddComponent(SceneObject& object, const Data& data) {
    const ClassInfo* type = Service<ClassRegistry>().Find(data.key());
    if (!type || !type->isComponent || !type->create) data.Fail("there is no such component class");
    Component& component = object.AddComponent(*type);
    _components.push_back(&component);
    _fields[&component].push_back(data.WithSelf(object));
}

void TreeBuilder::Override(SceneObject& root, const Data& data) {
    const std::string& path = data.key();
    // "Body/Lamp/Light" splits into the owner "Body/Lamp/" and the class "Light". Without a slash,
    // npos + 1 wraps to 0: the owner's path is empty and the whole key is the class.
    const auto classStart = path.rfind('/') + 1;
    SceneObject* owner = root.Find(path.substr(0, classStart));

    // A component takes precedence over an object of the same path. Its override waits for
    // ReadFields, while an object's is applied at once.
    if (Component* component = owner ? FindComponent(*owner, path.substr(classStart)) : nullptr)
        _fields[component].push_back(data.WithSelf(*owner));
    else if (SceneObject* object = root.Find(path))
        Apply(*object, data);
    else
        data.Fail(fmt::format("{} has no such object or component", root.label()));
}

}  // namespace engine
