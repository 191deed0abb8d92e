#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/data.hpp"

namespace engine {

class Component;

/// Turns a scene or template file into objects, in two passes: first the whole tree with its nested
/// templates, then the fields, which by then can refer to any object of it.
class TreeBuilder {
public:
    std::unique_ptr<SceneObject> Build(const std::string& path);
    void ReadFields();

private:
    /// `placement` is where the file is placed as a template, and empty for the file being built.
    void ApplyFile(SceneObject& object, const std::string& path, const std::string& placement,
                   const std::optional<Data>& arguments);
    void Apply(SceneObject& object, const Data& data);
    void AddComponent(SceneObject& object, const Data& data);
    void Override(SceneObject& root, const Data& data);

    std::deque<DataScope> _scopes;
    /// The files being expanded, outermost first.
    std::vector<std::string> _files;
    std::vector<Component*> _components;
    /// A component's own fields, then each override of them from the inside out.
    std::unordered_map<Component*, std::vector<Data>> _fields;
};

}  // namespace engine
