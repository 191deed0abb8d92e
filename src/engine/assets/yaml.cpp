#include <algorithm>
#include <ranges>
#include <sstream>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/assets/data.hpp"

namespace engine {
namespace {

using Kind = DataNode::Kind;

/// Where the first byte starts that a YAML file may not hold: a control character other than tab, line feed
/// and carriage return, NUL among them, or a sequence that UTF-8 does not allow (a stray or missing
/// continuation byte, an overlong form, a surrogate or a code past U+10FFFF). The text's size when there is
/// none.
std::size_t FindBadByte(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const auto lead = static_cast<unsigned char>(text[start]);
        if (lead < 0x20 ? lead != '\t' && lead != '\n' && lead != '\r' : lead == 0x7f) return start;
        // The range that the byte after the lead may take; the later ones are always 0x80 to 0xbf.
        unsigned char low = 0x80, high = 0xbf;
        std::size_t length = 1;
        if (lead >= 0xc2 && lead <= 0xdf)
            length = 2;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4;
        else if (lead >= 0x80)
            return start;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;

        if (start + length > text.size()) return start;
        for (std::size_t index = 1; index < length; ++index) {
            const auto next = static_cast<unsigned char>(text[start + index]);
            if (next < (index == 1 ? low : 0x80) || next > (index == 1 ? high : 0xbf)) return start;
        }
        start += length;
    }
    return start;
}

void RefuseBadBytes(std::string_view text, const std::string& file) {
    const std::size_t bad = FindBadByte(text);
    if (bad == text.size()) return;
    const std::string_view before = text.substr(0, bad);
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::string_view start = before.substr(before.rfind('\n') + 1);
    const auto column = std::ranges::count_if(start, [](char byte) { return (byte & 0xc0) != 0x80; }) + 1;
    const auto byte = static_cast<unsigned char>(text[bad]);
    if (byte >= 0x80)
        throw DataError(
            fmt::format("{}:{}: the text is not UTF-8 at column {} (byte {:#04x}): save the file as UTF-8",
                        file, line, column, byte));
    const std::string what = byte == 0 ? "a NUL byte" : fmt::format("the control character {:#04x}", byte);
    throw DataError(fmt::format("{}:{}: {} at column {}, which a YAML file may not hold: delete it", file,
                                line, what, column));
}

/// Builds nodes straight from the parser's events, which is several times faster than its own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : _file(file) { document = {.file = &file, .line = 1}; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(Kind::Null, mark), anchor, 1);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) throw YAML::Exception(mark, "an alias cannot stand inside its anchor");
        // Counted before the copy is made: nested aliases multiply, and nine short lines can ask for
        // hundreds of millions of values.
        const Marked& marked = _marked[found->second];
        _repeated += marked.size;
        if (_repeated > mostRepeated)
            throw DataError(
                fmt::format("{}:{}: its aliases repeat more than {} values in all: write them out, "
                            "or nest fewer aliases inside anchors",
                            _file, mark.line + 1, mostRepeated));
        Add(Copy(marked), YAML::NullAnchor, marked.size);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // "?" marks an unquoted scalar. Arithmetic over parameters stays a text until a number is asked for.
        const bool parameter = tag == "?" && text.starts_with('$') &&
                               text.find_first_of(DataNode::nameEnds) == std::string::npos;
        DataNode node = Make(parameter ? Kind::Parameter : Kind::Scalar, mark);
        node.text = text;
        Add(std::move(node), anchor, 1);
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

    /// The line of the mistake that the parser stopped at, and what it is in plain words.
    std::pair<int, std::string> Explain(const YAML::Exception& error) const {
        namespace Says = YAML::ErrorMsg;
        const int line = std::max(1, error.mark.line + 1);
        const std::string& said = error.msg;
        if (dynamic_cast<const YAML::DeepRecursion*>(&error))
            return {line, "lists and maps nest here deeper than a file may (some 500 inside one another)"};
        // An unclosed bracket is noticed only lines later; it was opened by the innermost one of its kind.
        const auto opened = [&](Kind kind, const char* reason) -> std::pair<int, std::string> {
            for (const Open& open : _open | std::views::reverse)
                if (open.node.kind == kind) return {open.node.line, reason};
            return {line, reason};
        };
        if (said == Says::END_OF_SEQ_FLOW) return opened(Kind::List, "this '[' is never closed with ']'");
        if (said == Says::END_OF_MAP_FLOW) return opened(Kind::Map, "this '{' is never closed with '}'");
        if (said == Says::FLOW_END) return {line, "a ']' or '}' that closes nothing"};
        if (said == Says::MAP_VALUE)
            return {line,
                    "a ':' where no value may start: put a text that holds \": \" in quotes, and indent a "
                    "key as far as the keys beside it"};
        if (said == Says::END_OF_MAP || said == Says::END_OF_SEQ)
            return {line,
                    "this line is out of step with those above: its indentation is wrong, or it mixes "
                    "\"- \" items with keys"};
        if (said == Says::BLOCK_ENTRY)
            return {line, "a \"- \" item where no list may start (indent with spaces, never with tabs)"};
        if (said == Says::UNKNOWN_TOKEN)
            return {line, "a character that cannot start a value: put it in quotes"};
        if (said.starts_with(Says::INVALID_ESCAPE))
            return {line, "an unknown escape after '\\' in double quotes: use single quotes for such a text"};
        return {line, said};
    }

    DataNode document;

private:
    struct Open {
        DataNode node;
        YAML::anchor_t anchor;
        /// Of the node and all below it.
        std::size_t size = 1;
        /// A map's key that waits for its value.
        std::optional<DataNode> key;
        /// The keys of a long map so far; a short one is quicker to scan.
        std::unordered_set<std::string> keys;
        /// Its children that anchors mark, by their place in `_marked`.
        std::vector<std::size_t> marked;
    };

    /// What an anchor marks. A list or a map is not copied until an alias names it, as anchors nested in
    /// anchors would copy their content once for each of them: it is found where it stands.
    struct Marked {
        /// A scalar, which holds nothing that could nest.
        std::optional<DataNode> scalar;
        /// Where a list or map stands: once the node that holds it is closed, it no longer moves.
        const DataNode* node = nullptr;
        /// Until then, in the children of `_open[level]`.
        std::size_t level = 0;
        std::size_t index = 0;
        /// Of the node and all below it.
        std::size_t size = 1;
        /// As written, before its place in a map gives it the line of its key.
        int line = 0;
    };

    DataNode Make(Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = &_file, .line = mark.line + 1};
    }

    void Close() {
        Open open = std::move(_open.back());
        _open.pop_back();
        // The children no longer grow, and a moved node keeps them where they are.
        static_assert(std::is_nothrow_move_constructible_v<DataNode>);
        for (const std::size_t index : open.marked) {
            Marked& marked = _marked[index];
            marked.node = &open.node.children[marked.index];
        }
        Add(std::move(open.node), open.anchor, open.size);
    }

    /// `size` counts the node and all below it.
    void Add(DataNode node, YAML::anchor_t anchor, std::size_t size) {
        // No alias can follow the whole document.
        if (_open.empty()) {
            document = std::move(node);
            return;
        }

        Open& open = _open.back();
        open.size += size;
        if (open.node.kind == Kind::Map && !open.key) {
            if (node.kind != Kind::Scalar) Fail(node, "a key must be a plain name");
            if (Repeats(open, node.text)) Fail(node, node.text + ": is given twice");
            Mark(anchor, node, size);
            open.key = std::move(node);
            return;
        }
        Mark(anchor, node, size);
        if (open.node.kind == Kind::Map) {
            SetKey(node, open.key->text);
            node.line = open.key->line;
            open.key.reset();
        }
        open.node.children.push_back(std::move(node));
    }

    /// Called before the node takes its place in the innermost open one.
    void Mark(YAML::anchor_t anchor, const DataNode& node, std::size_t size) {
        if (anchor == YAML::NullAnchor) return;
        Marked marked{.size = size, .line = node.line};
        Open& open = _open.back();
        if (node.kind == Kind::List || node.kind == Kind::Map) {
            marked.level = _open.size() - 1;
            marked.index = open.node.children.size();
            open.marked.push_back(_marked.size());
        } else {
            marked.scalar = node;
        }
        _anchors.insert_or_assign(anchor, _marked.size());
        _marked.push_back(std::move(marked));
    }

    DataNode Copy(const Marked& marked) const {
        if (marked.scalar) return *marked.scalar;
        DataNode copy = marked.node ? *marked.node : _open[marked.level].node.children[marked.index];
        // As the anchor was written, before its place gave it a key.
        SetKey(copy, "");
        copy.line = marked.line;
        return copy;
    }

    /// Whether a map already has this key. A long map keeps a set of its keys, so that one of many keys is
    /// read in linear time.
    static bool Repeats(Open& open, const std::string& key) {
        constexpr std::size_t scanned = 16;
        const std::vector<DataNode>& children = open.node.children;
        if (open.keys.empty()) {
            if (children.size() < scanned) return std::ranges::count(children, key, &DataNode::key) > 0;
            for (const DataNode& child : children) open.keys.insert(child.key);
        }
        return !open.keys.insert(key).second;
    }

    static void SetKey(DataNode& node, const std::string& key) {
        node.key = key;
        if (node.kind == Kind::List)
            for (DataNode& item : node.children) SetKey(item, key);
    }

    [[noreturn]] void Fail(const DataNode& node, const std::string& reason) const {
        throw DataError(fmt::format("{}:{}: {}", _file, node.line, reason));
    }

    /// Values that aliases may repeat in one file: the shipped files repeat a few hundred at most, and this
    /// many take some 15 MB.
    static constexpr std::size_t mostRepeated = 100'000;

    const std::string& _file;
    std::vector<Open> _open;
    std::vector<Marked> _marked;
    /// Each to its latest in `_marked`.
    std::unordered_map<YAML::anchor_t, std::size_t> _anchors;
    /// By the aliases so far.
    std::size_t _repeated = 0;
};

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& file) {
    // Checked once here, so that every text of every file is, and a name shows as written.
    RefuseBadBytes(yaml, file);
    std::istringstream stream(yaml);
    NodeBuilder builder(file);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        const auto [line, reason] = builder.Explain(error);
        throw DataError(fmt::format("{}:{}: {}", file, line, reason));
    }
    return std::move(builder.document);
}

}  // namespace engine
