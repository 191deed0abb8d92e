/*
 * Keeps two trees, one for the open scene and one for what outlasts it, and drives their
 * components. A component that begins to work enters through Enlist, waits among the newcomers
 * until StartNewcomers starts it, and then sits in the phase lists that Run walks. Destruction is
 * deferred: DestroyDoomed disables what is doomed, announces the end, and only then expires and
 * frees it. The lists hold Refs, so an entry whose component is gone reads as null and is skipped.
 */
#include "engine/scene/scene.hpp"

#include "engine/assets/class.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/cloner.hpp"

namespace engine {

Scene::Scene() : _root(MakeRoot()), _kept(MakeRoot()) {}

std::unique_ptr<SceneObject> Scene::MakeRoot() {
    std::unique_ptr<SceneObject> root(new SceneObject(""));
    root->_isSceneRoot = root->_isActiveInScene = true;
    return root;
}

std::vector<Ref<SceneObject>> Scene::roots() const {
    const auto roots = _root->children();
    return {roots.begin(), roots.end()};
}

std::vector<Ref<SceneObject>> Scene::allRoots() const {
    auto all = roots();
    const auto kept = _kept->children();
    all.insert(all.begin(), kept.begin(), kept.end());
    return all;
}

SceneObject* Scene::Find(std::string_view path) const {
    SceneObject* found = _root->Find(path);
    return found ? found : _kept->Find(path);
}

SceneObject& Scene::Instantiate(const SceneObject& source, const Placement& placement) {
    SceneObject& parent = placement.parent ? placement.parent->sceneObject() : *_root;
    SceneObject& copy = parent.Adopt(Cloner::Clone(source));
    if (placement.position) copy.transform().SetPosition(*placement.position);
    if (placement.rotation) copy.transform().SetRotation(*placement.rotation);
    // The clone sleeps until here, so its first callbacks already see the final parent, position
    // and rotation.
    copy.RefreshActivity();
    return copy;
}

void Scene::KeepAcrossScenes(SceneObject& object) {
    // Something deeper inside a kept tree is still moved, up to the top level.
    if (object._parent != _kept.get()) object.MoveUnder(*_kept, Keep::World);
}

bool Scene::Keeps(const Object& object) const {
    // Components and transforms are judged by their scene object. Any other kind of Object leaves
    // the node null and counts as not kept.
    auto* node = dynamic_cast<const SceneObject*>(&object);
    if (auto* component = dynamic_cast<const Component*>(&object)) node = &component->sceneObject();
    if (auto* transform = dynamic_cast<const Transform*>(&object)) node = &transform->sceneObject();
    while (node && node != _kept.get()) node = node->_parent;
    return node != nullptr;
}

void Scene::Enlist(Component& component) {
    // Only started components enter the phase lists; StartNewcomers calls again once the flag is
    // set.
    if (!component._started) {
        _newcomers.emplace_back(component);
        return;
    }
    // A component disabled and enabled again before Run sweeps is still listed, and must not be
    // added twice. With phases 0b110 and listed 0b010, missing is 0b100, so only LateTick gains an
    // entry.
    const unsigned missing = component.classInfo().phases & ~unsigned{component._listed};
    for (std::size_t phase = 0; phase < _phases.size(); ++phase)
        if (missing >> phase & 1) _phases[phase].emplace_back(component);
    component._listed |= missing;
}

void Scene::StartNewcomers() {
    // Grows while it is walked: what a `Starting` enables starts in the same frame.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].get();
        // Enabling, disabling and enabling again before the start queues a component twice; the
        // started flag drops the second entry. One that is disabled now is let go, and queues
        // again when next enabled.
        if (!component || !component->_running || component->_started) continue;
        // Must precede Enlist, which would otherwise queue the component as a newcomer again.
        component->_started = true;
        Enlist(*component);
        Guarded(component, [&] { component->Starting(); });
    }
    _newcomers.clear();
}

void Scene::Run(Phase phase) {
    static constexpr std::array callbacks{&Component::PhysicsTick, &Component::Tick, &Component::LateTick};
    const auto callback = callbacks[static_cast<std::size_t>(phase)];
    auto& listed = _phases[static_cast<std::size_t>(phase)];

    // The count is fixed beforehand, so what callbacks enlist waits for the next run. Indexing
    // stays valid when the list grows.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].get();
        if (component && component->_running) Guarded(component, [&] { (component->*callback)(); });
    }

    // Swept after the walk, so that indexes don't shift under it. Clearing the bit lets Enlist add
    // the component again later.
    std::erase_if(listed, [phase](const Ref<Component>& component) {
        if (!component) return true;
        if (!component->_running) component->_listed &= ~Component::Bit(phase);
        return !component->_running;
    });
}

// Returns only components that weren't marked before, which is how DestroyDoomed notices that
// callbacks have added nothing new.
std::vector<Component*> Scene::MarkDying() {
    std::vector<Component*> marked;
    for (const auto& doomed : _doomed) {
        if (!doomed) continue;
        doomed->ForEach(Inactive::Include, [&](SceneObject& object) {
            object._dying = true;
            for (Component& component : object.components())
                if (!std::exchange(component._dying, true)) marked.push_back(&component);
        });
    }
    return marked;
}

void Scene::DestroyDoomed() {
    if (_doomed.empty()) return;

    // Callbacks may doom more objects, or put new ones under dying ones: go round until they stop.
    for (auto dying = MarkDying(); !dying.empty(); dying = MarkDying()) {
        // The dying mark makes Synchronize disable them. The whole batch is disabled before the
        // first Destroying, so that callback finds its companions disabled but still present.
        for (Component* component : dying) component->Synchronize();
        for (Component* component : dying)
            if (component->_created) Guarded(component, [&] { component->Destroying(); });
    }

    // Holds the detached trees until the function returns, so their destructors run after the
    // other doomed trees have expired too.
    std::vector<std::unique_ptr<SceneObject>> dead;
    for (const auto& doomed : std::exchange(_doomed, {})) {
        if (!doomed) continue;
        SceneObject& object = *doomed;
        object.ExpireTree();
        if (object._parent) dead.push_back(object.Detach());
        // A root has no parent to be detached from; an empty one takes its place, so the scene
        // still has a root.
        if (&object == _root.get()) dead.push_back(std::exchange(_root, MakeRoot()));
        if (&object == _kept.get()) dead.push_back(std::exchange(_kept, MakeRoot()));
    }
    ++_revision;
}

// Gathered before the callbacks run, so these may change the tree without disturbing the walk.
// Disabled components are included, but not those whose Created hasn't run.
std::vector<Ref<Component>> Scene::wokenComponents() const {
    std::vector<Ref<Component>> woken;
    for (const auto& root : allRoots())
        for (const auto& component : root->FindAllBelow<Component>(Inactive::Include))
            if (component->_created) woken.push_back(component);
    return woken;
}

void Scene::NotifyPaused(bool paused) {
    for (const auto& component : wokenComponents()) Guarded(component, [&] { component->Paused(paused); });
}

void Scene::NotifyQuitting() {
    for (const auto& component : wokenComponents()) Guarded(component, [&] { component->Quitting(); });
}

// Leaves the kept tree alone, and finishes at once instead of leaving the old scene doomed.
void Scene::Unload() {
    Destroy(*_root);
    DestroyDoomed();
}

// Call Unload first: replacing the root here bypasses DestroyDoomed. Activity is refreshed last,
// when the name and the root flag are in place.
void Scene::Open(std::string name, std::unique_ptr<SceneObject> tree) {
    _root = std::move(tree);
    _root->SetName(std::move(name));
    _root->_isSceneRoot = true;
    _root->RefreshActivity();
}

// Dooms both trees before one DestroyDoomed, so components of both are disabled before either tree
// sees Destroying.
void Scene::Clear() {
    Destroy(*_root);
    Destroy(*_kept);
    DestroyDoomed();
}

}  // namespace engine
