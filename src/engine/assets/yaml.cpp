#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/assets/data.hpp"

namespace engine {
namespace {

using Kind = DataNode::Kind;

/// Builds nodes straight from the parser's events, which is several times faster than its own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : _file(file) { document = {.file = &file, .line = 1}; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!_anchors.contains(anchor))
            throw YAML::Exception(mark, "an alias cannot stand inside its anchor");
        Add(_anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        const bool parameter = tag == "?" && text.starts_with('$');  // "?" marks an unquoted scalar
        DataNode node = Make(parameter ? Kind::Parameter : Kind::Scalar, mark);
        node.text = text.substr(parameter);
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    DataNode document;

private:
    struct Open {
        DataNode node;
        YAML::anchor_t anchor;
        /// A map's key that waits for its value.
        std::optional<DataNode> key;
    };

    DataNode Make(Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = &_file, .line = mark.line + 1};
    }

    void Close() {
        Open open = std::move(_open.back());
        _open.pop_back();
        Add(std::move(open.node), open.anchor);
    }

    void Add(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            document = std::move(node);
            return;
        }

        Open& open = _open.back();
        if (open.node.kind == Kind::List) {
            open.node.children.push_back(std::move(node));
        } else if (!open.key) {
            if (node.kind != Kind::Scalar) Fail(node, "a key must be a plain name");
            for (const DataNode& earlier : open.node.children)
                if (earlier.key == node.text) Fail(node, node.text + ": is given twice");
            open.key = std::move(node);
        } else {
            SetKey(node, open.key->text);
            node.line = open.key->line;
            open.node.children.push_back(std::move(node));
            open.key.reset();
        }
    }

    static void SetKey(DataNode& node, const std::string& key) {
        node.key = key;
        if (node.kind == Kind::List)
            for (DataNode& item : node.children) SetKey(item, key);
    }

    [[noreturn]] void Fail(const DataNode& node, const std::string& reason) const {
        throw DataError(fmt::format("{}:{}: {}", _file, node.line, reason));
    }

    const std::string& _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, DataNode> _anchors;
};

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    NodeBuilder builder(file);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return std::move(builder.document);
}

}  // namespace engine
