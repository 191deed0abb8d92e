/*
 * Loads assets and object trees by path, keeping parsed documents, the loaded objects and an index
 * from path to object. A load first asks the index, then makes and registers the object, and only
 * then reads its contents, which may start further loads inside this one. Registering early is
 * what lets references run in a circle. Each load holds a transaction that cuts the list of
 * objects back unless it is committed, so the commit has to be the last step.
 */
#include "engine/assets/assets.hpp"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/tree_builder.hpp"
#include "engine/runtime/runtime.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsYaml(const std::string& file) {
    return !fs::path(file).has_extension();
}

std::string FileName(const std::string& file) {
    return IsYaml(file) ? file + ".yaml" : file;
}

fs::path Locate(const std::string& file) {
    return Runtime::current().options().assetsFolder / FileName(file);
}

[[noreturn]] void ThrowMissing(const std::string& file) {
    throw DataError(fmt::format("{} is missing", Locate(file).string()));
}

}  // namespace

void Asset::Read(const Data& data) {
    // The functions in the class's table cast a void pointer straight to the concrete class, so
    // they need the address of the whole object, which can differ from that of its Asset part.
    _class->Read(data, dynamic_cast<void*>(this));
}

void Asset::LoadFile(const fs::path&) {
    throw std::runtime_error("cannot be read as a " + _class->name);
}

/// Drops everything that began to load after it, unless committed: any of it may refer to what failed.
class Assets::Transaction {
public:
    explicit Transaction(Assets& assets) : _loaded(assets._loaded), _count(_loaded.size()) {}
    // If 5 objects were there and this load added 3, failing cuts the list back to 5, while a
    // commit moves the mark to 8. An outer load that fails later still drops those 3, since its
    // own mark is lower.
    ~Transaction() { _loaded.resize(_count); }

    template <class T>
    T& Commit(T& result) {
        _count = _loaded.size();
        return result;
    }

private:
    std::vector<std::unique_ptr<Object>>& _loaded;
    std::size_t _count;
};

/// Keeps count of the loads under way inside one another, which nest as deep on the stack.
class Assets::Nesting {
public:
    Nesting(Assets& assets, const Data& where) : _depth(assets._nesting) {
        // Checked before counting, because the destructor does not run when a constructor throws,
        // and the count would stay too high.
        if (_depth == deepest)
            where.Fail(fmt::format("assets and templates refer to one another more than {} deep", deepest));
        ++_depth;
    }
    ~Nesting() { --_depth; }

    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    /// Far more than the game needs, and far less than would exhaust the stack.
    static constexpr int deepest = 64;

    int& _depth;
};

std::pair<std::string, std::string> Assets::Split(const std::string& path) {
    const auto mark = path.find('#');
    if (mark == std::string::npos) return {path, ""};
    return {path.substr(0, mark), path.substr(mark + 1)};
}

// Answers for the file, not for the entry: a path whose file is there passes even if nothing in it
// has the name after the '#'.
bool Assets::Exists(const std::string& path) const {
    const std::string file = Split(path).first;
    if (_documents.contains(FileName(file)) || Cached(path)) return true;
    // Joining an absolute path to the assets folder would replace the folder, and ".." could climb
    // out of it.
    if (file.starts_with('/') || file.find("..") != std::string::npos) return false;
    std::error_code ignored;
    return fs::is_regular_file(Locate(file), ignored);
}

fs::path Assets::FileOf(const std::string& path) const {
    return Locate(Split(path).first);
}

const DataNode& Assets::Document(const std::string& path) {
    if (const auto found = _documents.find(FileName(path)); found != _documents.end()) return found->second;
    if (!Exists(path)) ThrowMissing(path);

    std::ifstream file(Locate(path));
    if (!file) throw DataError(FileName(path) + " cannot be read");
    std::ostringstream yaml;
    yaml << file.rdbuf();

    // The nodes point at their entry's key for the file's name.
    const auto entry = _documents.try_emplace(FileName(path)).first;
    // If parsing fails, the entry must go again, or the next call would find an empty node and
    // take it for the document.
    try {
        return entry->second = DataNode::Parse(yaml.str(), entry->first);
    } catch (...) {
        _documents.erase(entry);
        throw;
    }
}

Asset& Assets::Load(const std::string& path, const ClassInfo& type) {
    // This also ends circles: an asset that is still being read is found here and returned as it
    // is, instead of being loaded again without end.
    if (Object* cached = Cached(path)) {
        auto* asset = dynamic_cast<Asset*>(cached);
        if (!asset || !type.isInstance(asset)) throw DataError(fmt::format("{} is no {}", path, type.name));
        return *asset;
    }

    const auto [file, entry] = Split(path);
    if (IsYaml(file)) {
        const Data document(Document(file));
        const auto data = entry.empty() ? document : document.Find(entry);
        if (!data) document.Fail("has no entry " + entry);
        return Read(path, *data, type);
    }

    if (!Exists(file)) ThrowMissing(file);
    Transaction transaction(*this);
    try {
        Asset& asset = Make(path, type);
        asset.LoadFile(Locate(file));
        asset.Loaded();
        return transaction.Commit(asset);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

Asset& Assets::Load(const Data& data, const ClassInfo& type) {
    // An asset spelled out in place gets an empty path.
    if (!data.isScalar() || data.text().starts_with('#')) return Read("", data, type);

    const std::string& path = data.text();
    const auto [file, entry] = Split(path);
    if (!Exists(path)) data.Fail(fmt::format("there is no {}", FileName(file)));
    // Exists does not look for the entry, so it is checked here, where the error can point at the
    // field that names it.
    if (IsYaml(file) && !entry.empty() && !Data(Document(file)).Find(entry))
        data.Fail(fmt::format("{} has no entry {}", FileName(file), entry));
    // A YAML asset read for the first time reports errors at their own place, so they pass through
    // unchanged. For a cached asset of the wrong type, or a file of another format, the field's
    // place is added below.
    if (IsYaml(file) && !Cached(path)) return Load(path, type);

    // Such an error knows no line of its own.
    try {
        return Load(path, type);
    } catch (const DataError& error) {
        data.Fail(error.what());
    }
}

SceneObject& Assets::LoadTemplate(const std::string& path) {
    if (Object* cached = Cached(path)) {
        auto* root = dynamic_cast<SceneObject*>(cached);
        if (!root) throw DataError(path + " is no template");
        return *root;
    }

    // The tree is known by its path before any field is read, so that fields can refer to it in a circle.
    const Nesting nesting(*this, Data(Document(path)));
    Transaction transaction(*this);
    TreeBuilder builder;
    // If reading the fields fails, the transaction drops the tree that was stored here, along with
    // whatever its fields had loaded.
    auto& root = static_cast<SceneObject&>(Store(path, builder.Build(path)));
    builder.ReadFields();
    return transaction.Commit(root);
}

SceneObject& Assets::LoadScene(const std::string& path) {
    // Only the top level is checked; after that a scene is loaded and cached just as a template
    // is.
    for (const Data& entry : Data(Document(path)).entries())
        if (entry.key() != "children" && entry.key() != "set" && entry.key() != "params")
            entry.Fail("a scene holds only children, set and params");
    return LoadTemplate(path);
}

Object* Assets::Cached(const std::string& path) const {
    const auto found = _byPath.find(path);
    return found != _byPath.end() ? found->second.get() : nullptr;
}

Object& Assets::Store(const std::string& path, std::unique_ptr<Object> object) {
    // The list owns the object and the map only finds it. Without a path it is owned but cannot be
    // looked up, so every place that spells out an asset gets its own. New objects must go at the
    // end of the list, as transactions cut from there.
    if (!path.empty()) _byPath[path] = object.get();
    return *_loaded.emplace_back(std::move(object));
}

Asset& Assets::Make(const std::string& path, const ClassInfo& type) {
    // A class that is abstract or has no default constructor has no create function; the data then
    // has to name a concrete one under "class".
    if (!type.create) throw std::runtime_error("needs a class: say which kind of " + type.name + " it is");
    auto& asset = static_cast<Asset&>(Store(path, std::unique_ptr<Object>(type.create())));
    const auto [file, entry] = Split(path);
    asset._assetName = entry.empty() ? fs::path(file).stem().string() : entry;
    asset._path = path;
    // Has to be set before the asset is read, since the default Read goes through it. Only the
    // pointer is kept, so the description must outlive the asset.
    asset._class = &type;
    return asset;
}

Asset& Assets::Read(const std::string& path, const Data& data, const ClassInfo& type) {
    const ClassInfo* concrete = &type;
    // The data may name a more specific class than the field asks for: the named one is created,
    // and the requested one remains the test for whether it fits.
    if (const auto name = data.Find("class")) {
        concrete = Service<ClassRegistry>().Find(name->text());
        if (!concrete || !concrete->isAsset) name->Fail("there is no asset class " + name->text());
    }

    const Nesting nesting(*this, data);
    Transaction transaction(*this);
    return Located(data, [&]() -> Asset& {
        Asset& asset = Make(path, *concrete);
        // The test needs an actual object, so it comes after Make; on a mismatch the transaction
        // removes the object again.
        if (!type.isInstance(&asset))
            data.Fail(fmt::format("expected a {}, not a {}", type.name, concrete->name));
        asset._source = data.whereGiven();
        asset.Read(data);
        asset.Loaded();
        return transaction.Commit(asset);
    });
}

}  // namespace engine
