/*
 * Lists the levels by parsing YAML files directly. The game scene names one config per level; each
 * is opened in turn for its id, and a missing file, list or id throws.
 */
#include "support/levels.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/data.hpp"
#include "support/folders.hpp"

namespace support {
namespace {

using engine::DataNode;

// Looks at direct children only. The result points into `node`, so it must not outlive that tree.
const DataNode* Child(const DataNode& node, const std::string& key) {
    for (const DataNode& child : node.children)
        if (child.key == key) return &child;
    return nullptr;
}

/// The first map below `node` that is written under `key`.
const DataNode* FindMap(const DataNode& node, const std::string& key) {
    if (node.kind == DataNode::Kind::Map && node.key == key) return &node;
    // Depth first, in the order of the file, so a nested match comes before a later sibling.
    for (const DataNode& child : node.children)
        if (const DataNode* found = FindMap(child, key)) return found;
    return nullptr;
}

struct Document {
    explicit Document(const std::string& path) : file(path + ".yaml") {
        std::ifstream stream(SourceFolder() / "assets" / file);
        if (!stream) throw std::runtime_error("cannot read " + file);
        std::ostringstream yaml;
        yaml << stream.rdbuf();
        root = DataNode::Parse(yaml.str(), file);
    }

    std::string file;
    DataNode root;
};

}  // namespace

const std::vector<Level>& GameLevels() {
    // Built on the first call and then kept. If the lambda throws, nothing is kept and the next
    // call tries again.
    static const std::vector<Level> levels = [] {
        const Document scene("scenes/GameScene");
        const DataNode* spawner = FindMap(scene.root, "LevelSpawner");
        const DataNode* configs = spawner ? Child(*spawner, "_configs") : nullptr;
        if (!configs) throw std::runtime_error(scene.file + " has no LevelSpawner with _configs");

        std::vector<Level> found;
        for (const DataNode& config : configs->children) {
            // "levels/a#b" opens levels/a.yaml and takes its child "b". Without a '#', `substr`
            // gets npos and keeps the whole text, and the id is read from the root.
            const auto mark = config.text.find('#');
            const Document level(config.text.substr(0, mark));
            const DataNode* entry =
                mark == std::string::npos ? &level.root : Child(level.root, config.text.substr(mark + 1));
            const DataNode* id = entry ? Child(*entry, "id") : nullptr;
            if (!id) throw std::runtime_error(config.text + " has no id");
            found.push_back({static_cast<int>(found.size()), id->text});
        }
        return found;
    }();
    return levels;
}

}  // namespace support
