/*
 * Builds a Markdown table of the classes that the game registers, with the header defining each,
 * and compares it with docs/classes.md. DefinitionsIn scans the headers as plain text, ClassIndex
 * joins its result with the registry, and the test compares the whole text. With an environment
 * variable set, the test first writes the file.
 */
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/class_info.hpp"
#include "engine/scene/object.hpp"
#include "game/classes.hpp"
#include "support/folders.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr const char* rewrite =
    "DAUBERY_WRITE_CLASS_INDEX=1 build/debug/game_tests --gtest_filter=ClassIndex.*";

std::string Read(const fs::path& file) {
    std::ostringstream content;
    // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
    // so a missing index shows up as a difference.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

bool IsNamePart(char letter) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have for bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Every class and struct that a header defines, not only declares, with the headers that define it.
std::map<std::string, std::set<std::string>> DefinitionsIn(const fs::path& source) {
    std::map<std::string, std::set<std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
        if (entry.path().extension() != ".hpp") continue;
        const std::string text = Read(entry.path());
        for (const std::string_view keyword : {"class ", "struct "}) {
            for (auto at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
                // Skips a keyword that is the tail of a longer word, such as "subclass ".
                if (at > 0 && IsNamePart(text[at - 1])) continue;
                auto end = at + keyword.size();
                while (end < text.size() && IsNamePart(text[end])) ++end;
                const std::string name = text.substr(at + keyword.size(), end - at - keyword.size());
                // Whichever comes first after the name decides: "class A;" meets the semicolon and
                // is only declared, while "class A : public B {" meets the brace and is defined.
                const auto stop = text.find_first_of(";{", end);
                if (!name.empty() && stop != std::string::npos && text[stop] == '{')
                    found[name].insert(fs::relative(entry.path(), source).generic_string());
            }
        }
    }
    return found;
}

/// The index of docs/classes.md, from the classes that the game registers.
std::string ClassIndex(const fs::path& source) {
    ClassRegistry registry;
    game::RegisterClasses(registry);
    const auto definitions = DefinitionsIn(source);

    std::string index = fmt::format(
        "# Classes that scene data may name\n\n"
        "Each with the header that defines it, and whether YAML places it on an object or loads it as an "
        "asset.\n"
        "A test writes this file from the registry; after adding or moving a class, rewrite it with\n"
        "`{}`.\n\n"
        "| class | header | is |\n|---|---|---|\n",
        rewrite);
    for (const auto& [name, type] : registry.classes()) {
        // Each layer is a folder of src/ and a namespace.
        const std::string fullName = FullTypeName(*type->type);
        // For engine::Button this gives "src/engine/". It tells apart classes of the same name in
        // different layers, since definitions is keyed by the bare name.
        const std::string folder = "src/" + fullName.substr(0, fullName.find("::")) + "/";
        std::vector<std::string> headers;
        if (const auto found = definitions.find(name); found != definitions.end())
            std::ranges::copy_if(found->second, std::back_inserter(headers),
                                 [&](const std::string& header) { return header.starts_with(folder); });
        // None means that the class was not found under its layer, and two or more that the row
        // would be ambiguous. Either stops the index instead of writing a wrong link.
        if (headers.size() != 1)
            throw std::runtime_error(
                fmt::format("{} is defined in {} headers of {}", fullName, headers.size(), folder));
        const std::string& header = headers.front();
        // The link starts with ../ because the index lies in docs/, one level below the root that
        // header is relative to.
        index += fmt::format("| `{}` | [{}](../{}) | {} |\n", name, header, header,
                             type->isComponent ? "a component" : "an asset");
    }
    return index;
}

TEST(ClassIndex, NamesTheHeaderOfEveryClassThatSceneDataMayName) {
    const fs::path file = support::SourceFolder() / "docs/classes.md";
    const std::string index = ClassIndex(support::SourceFolder());
    // Any value of the variable counts, even an empty one. The temporary stream closes at the end
    // of the statement, so the text is on disk before Read opens the file again.
    if (std::getenv("DAUBERY_WRITE_CLASS_INDEX")) std::ofstream(file, std::ios::binary) << index;
    // Comparing inside EXPECT_TRUE keeps both whole texts out of the failure message, which leaves
    // the command to run in plain view.
    EXPECT_TRUE(Read(file) == index)
        << "docs/classes.md differs from what the registry gives. Rewrite it with\n"
        << rewrite;
}

}  // namespace
