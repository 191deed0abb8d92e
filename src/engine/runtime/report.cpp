/*
 * Writes warnings and errors to stderr, and collects the errors for `TakeReports`. The overloads
 * of `Report` end in the one that takes only a message, after putting the source's label in front.
 * For a `NullReference`, the address of the empty reference is looked up among the members of the
 * component concerned, so that the message can name it.
 */
#include "engine/runtime/report.hpp"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/class_info.hpp"
#include "engine/runtime/service.hpp"
#include "engine/scene/component.hpp"

namespace engine {
namespace {

struct Reports {
    std::set<std::string> written;
    std::vector<std::string> untaken;
};

/// How a member of `object`, an instance of `type`, that lies at `where` is called; empty for none.
std::string MemberAt(const ClassInfo& type, void* object, const void* where) {
    for (const FieldInfo& field : type.fields)
        if (field.member.locate && field.member.AddressIn(object) == where)
            return field.name.empty() ? "a member" : "`" + field.name + "`";
    for (const ClassInfo::Binding& binding : type.bindings)
        if (binding.member.AddressIn(object) == where) return "its bound member";
    // A base may lie at another address within the object, so the pointer is converted before its
    // members are compared.
    for (const ClassInfo::Base& base : type.bases)
        if (auto name = MemberAt(*base.type, base.upcast(object), where); !name.empty()) return name;
    return "";
}

std::string& ProgramName() {
    static std::string name = "daubery";  // one per process, as stderr is
    return name;
}

}  // namespace

void Warn(const std::string& line) {
    fmt::print(stderr, "{}: {}\n", ProgramName(), line);
}

void SetProgramName(std::string name) {
    ProgramName() = std::move(name);
}

void Report(const std::string& message) {
    auto& reports = Service<Reports>();
    // `TakeReports` leaves `written` alone, so a message that has been taken is still not
    // repeated.
    if (!reports.written.insert(message).second) return;
    reports.untaken.push_back(message);
    Warn(message);
}

void Report(Ref<const Object> source, const std::string& message) {
    Report(source ? source->label() + ": " + message : message);
}

void Report(Ref<const Object> source, const std::exception& error) {
    const auto* reference = dynamic_cast<const NullReference*>(&error);
    // The subject of a routine is its owner, so an empty reference used in a routine is looked for
    // in the component that owns it.
    const auto* component = reference && source ? dynamic_cast<const Component*>(source->subject()) : nullptr;
    if (!component) return Report(source, error.what());
    // The cast to `void*` gives the start of the most derived object, not of its `Component` part.
    auto* object = dynamic_cast<void*>(const_cast<Component*>(component));
    const std::string member = MemberAt(component->classInfo(), object, reference->where);
    Report(source, member.empty() ? error.what() : "used " + member + ", " + reference->description);
}

std::vector<std::string> TakeReports() {
    return std::exchange(Service<Reports>().untaken, {});
}

}  // namespace engine
