/*
 * Reads an animation graph from data, checking it on the way and replacing names with indices. A
 * name is looked up among what has been read so far, so parameters must come before layers, and a
 * layer's states before its transitions. Reading a state also gathers the bones of its clips into
 * one list for the whole graph, to which the entries refer by index. Mistakes are reported on the
 * piece of data that holds them, and the code after such a report relies on it not returning.
 */
#include "engine/animation/animation_graph.hpp"

#include <sstream>

#include <fmt/format.h>

#include "engine/assets/keys.hpp"

namespace engine {
namespace {

constexpr float defaultFade = 0.15f;

// Turns a misspelled field into an error; otherwise an optional one would silently keep its
// default.
void AllowOnly(const Data& data, std::initializer_list<std::string_view> fields) {
    for (const Data& entry : data.entries())
        if (std::ranges::count(fields, entry.key()) == 0)
            entry.Fail(fmt::format("expected one of {}", fmt::join(fields, ", ")));
}

Data Require(const Data& data, std::string_view field) {
    const auto value = data.Find(field);
    // A field that is present but null counts as missing.
    if (!value || value->isNull()) data.Fail(fmt::format("{} is required", field));
    return *value;
}

float ReadAmount(const Data& data, std::string_view field, float otherwise) {
    const auto value = data.Find(field);
    if (value && value->number() < 0) value->Fail("must be at least 0");
    return value ? value->As<float>() : otherwise;
}

/// The size of `named` when the name is not there.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& named, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(named, name, &Named::name) - named.begin());
}

std::size_t ReadStateName(const Data& data, const AnimationGraph::Layer& layer) {
    const std::size_t index = IndexOf(layer.states, data.text());
    if (index == layer.states.size()) data.Fail(fmt::format("this layer has no state \"{}\"", data.text()));
    return index;
}

}  // namespace

bool AnimationGraph::Condition::Holds(std::span<const float> values) const {
    switch (test) {
        case Test::Above: return values[parameter] > value;
        case Test::Below: return values[parameter] < value;
        // Exact comparison suits flags, which are stored as exactly 0 or 1.
        case Test::Equal: return values[parameter] == value;
        case Test::Unequal: return values[parameter] != value;
    }
    // Reached only if `test` holds a value outside the enum.
    return false;
}

void AnimationGraph::Describe(Class<AnimationGraph>& type) {
    type.Reader("parameters", &AnimationGraph::ReadParameters);
    type.Reader("layers", &AnimationGraph::ReadLayers).Required();
}

std::size_t AnimationGraph::FindParameter(std::string_view name) const {
    const std::size_t index = IndexOf(_parameters, name);
    if (index == _parameters.size())
        throw std::invalid_argument(fmt::format("{} declares no parameter \"{}\"", label(), name));
    return index;
}

void AnimationGraph::ReadParameters(const Data& data) {
    for (const Data& entry : data.entries()) {
        const std::string& text = entry.text();
        const bool isFlag = text == "trigger" || text == "false" || text == "true";
        // "true" starts at 1, "false" and "trigger" at 0; any other text must read as a number.
        const float initial = isFlag ? static_cast<float>(text == "true") : entry.As<float>();
        _parameters.push_back({entry.key(), initial, text == "trigger"});
    }
}

void AnimationGraph::ReadLayers(const Data& data) {
    for (const Data& item : data.items()) {
        AllowOnly(item, {"states", "transitions", "additive"});
        Layer& layer = _layers.emplace_back();
        // All states are read before any transition, so a transition may lead to a state listed
        // further down.
        for (const Data& state : Require(item, "states").entries()) layer.states.push_back(ReadState(state));
        if (layer.states.empty()) item.Fail("a layer needs a state");
        if (const auto transitions = item.Find("transitions"))
            for (const Data& transition : transitions->items())
                layer.transitions.push_back(ReadTransition(transition, layer));
        if (const auto additive = item.Find("additive")) layer.additive = additive->As<bool>();
    }
}

AnimationGraph::State AnimationGraph::ReadState(const Data& data) {
    using Clip = Ref<AnimationClip>;
    State state{.name = data.key(), .speed = ReadAmount(data, "speed", 1)};
    if (const auto blend = data.Find("blend")) {
        AllowOnly(data, {"blend", "clips", "speed", "speedBy"});
        state.blend = ReadParameter(*blend, blend->text());
        // One entry for each key, the key being the blend parameter's value at which that clip
        // plays alone.
        for (const auto& [threshold, clip] : ReadKeys<Clip>(Require(data, "clips")))
            state.entries.push_back(MakeEntry(threshold, *clip));
    } else if (!data.isNull()) {
        // There is no "blend" in this branch; listing it makes the error message offer it as a
        // choice. A null state skips both branches and ends up without entries.
        AllowOnly(data, {"clip", "blend", "speed", "speedBy"});
        // With a single clip the threshold has nothing to be compared with, so 0 will do.
        state.entries.push_back(MakeEntry(0, *Require(data, "clip").As<Clip>()));
    }
    if (const auto speedBy = data.Find("speedBy")) state.speedBy = ReadParameter(*speedBy, speedBy->text());
    return state;
}

AnimationGraph::Transition AnimationGraph::ReadTransition(const Data& data, const Layer& layer) const {
    AllowOnly(data, {"from", "to", "when", "fade"});
    Transition transition{.to = ReadStateName(Require(data, "to"), layer),
                          .fade = ReadAmount(data, "fade", defaultFade)};
    if (const auto from = data.Find("from")) transition.from = ReadStateName(*from, layer);
    // A lone condition need not be put in a list; it is wrapped into one here.
    if (const auto when = data.Find("when"))
        for (const Data& condition : when->isList() ? when->items() : std::vector{*when})
            transition.conditions.push_back(ReadCondition(condition));
    return transition;
}

AnimationGraph::Condition AnimationGraph::ReadCondition(const Data& data) const {
    using enum Condition::Test;
    static const std::map<std::string, Condition::Test> signs{
        {">", Above}, {"<", Below}, {"==", Equal}, {"!=", Unequal}};

    std::istringstream words(data.text());
    std::string first, second;
    float value = 0;
    words >> first >> second;
    // A single word such as "Carry" holds when the parameter is not 0, the default of `value`.
    if (second.empty()) return {ReadParameter(data, first), Unequal};
    // "not Carry" becomes Carry == 0. The end of the text is required, so "not == 1" goes on to
    // the next test and compares a parameter named "not".
    if (first == "not" && words.eof()) return {ReadParameter(data, second), Equal};
    // "Speed > 0.1" gives Speed, Above and 0.1. The number is read only after a known sign, and
    // further text after it is an error.
    if (signs.contains(second) && words >> value && words.eof())
        return {ReadParameter(data, first), signs.at(second), value};
    data.Fail("expected a condition such as \"Carry\", \"not Carry\" or \"Speed > 0.1\"");
}

std::size_t AnimationGraph::ReadParameter(const Data& data, std::string_view name) const {
    const std::size_t index = IndexOf(_parameters, name);
    // `IndexOf` answers with the size when it finds nothing, so this must be checked before the
    // index is used.
    if (index == _parameters.size()) data.Fail(fmt::format("no parameter \"{}\" is declared above", name));
    return index;
}

AnimationGraph::Entry AnimationGraph::MakeEntry(float threshold, const AnimationClip& clip) {
    Entry entry{threshold, clip};
    for (const auto& [name, track] : clip.bones) {
        // For a new name `IndexOf` returns the list's size, which is exactly the index that the
        // bone gets when it is appended on the next line.
        entry.bones.push_back(IndexOf(_bones, name));
        if (entry.bones.back() == _bones.size()) _bones.push_back({name});
        // Taken after the append, which may move the list's elements and leave an earlier
        // reference dangling.
        Bone& bone = _bones[entry.bones.back()];
        // A bone is optional only while every track that keys it is: one required track among
        // several makes it required for the graph. The flags below work the other way, where one
        // keyed track is enough.
        bone.optional &= track.optional;
        bone.moves |= !track.position.keys.empty();
        bone.turns |= !track.rotation.keys.empty();
        bone.scales |= !track.scale.keys.empty();
    }
    return entry;
}

}  // namespace engine
