/*
 * Builds a tree of groups as a flat, owning list with parent pointers, and stores decibel values
 * in a separate parameter list. A parameter may point at a group; that link is how a group finds
 * its volume, and the gain then multiplies up the parent chain. Groups are only ever added, so raw
 * pointers to them hold for the mixer's lifetime.
 */
#include "platform/engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/lib/Exceptions.h"

namespace pf {

float AudioMixerGroup::VolumeDb() const {
    if (!mixer_) return 0.f;
    // When several parameters are bound to one group, the first in the list wins.
    for (const auto& p : mixer_->parameters_)
        if (p.group == this) return p.value;
    return 0.f;
}

float AudioMixerGroup::Gain() const {
    float gain = 1.f;
    // A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= AudioMixer::DecibelToLinear(g->VolumeDb());
    return gain;
}

AudioMixer::AudioMixer(std::string name) : Asset(std::move(name)) {
    auto master = std::make_unique<AudioMixerGroup>("Master");
    master->mixer_ = this;
    master->path_ = "Master";
    // Master() returns the front of this list, so the root has to be added first.
    groups_.push_back(std::move(master));
}

AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::Create(std::string name) { return NewAsset<AudioMixer>(std::move(name)); }

AudioMixerGroup* AudioMixer::AddGroup(std::string_view path) {
    // The whole path is split and checked before any group is made, so a bad path leaves the tree
    // unchanged.
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty()) throw ArgumentException("AudioMixer.AddGroup: empty group name in '" + std::string(path) + "'");
        names.push_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (names.front() != "Master")
        throw ArgumentException("AudioMixer.AddGroup: a path starts at 'Master', got '" + std::string(path) + "'");
    AudioMixerGroup* parent = Master();
    for (std::size_t i = 1; i < names.size(); ++i) {
        std::string childPath = parent->path_ + "/" + std::string(names[i]);
        AudioMixerGroup* found = nullptr;
        for (const auto& g : groups_)
            if (g->path_ == childPath) found = g.get();
        if (!found) {
            auto g = std::make_unique<AudioMixerGroup>(std::string(names[i]));
            g->mixer_ = this;
            g->parent_ = parent;
            g->path_ = childPath;
            found = g.get();
            // Growing the vector moves the owning pointers, not the groups, so `found` stays
            // valid.
            groups_.push_back(std::move(g));
        }
        parent = found;
    }
    return parent;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view sub) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_) {
        std::string_view p = g->path_;
        bool match = sub.empty();
        // Every place where `sub` starts at a name boundary and ends at one.
        for (std::size_t at = 0; !match && at + sub.size() <= p.size(); ++at) {
            if (at > 0 && p[at - 1] != '/') continue;
            if (p.compare(at, sub.size(), sub) != 0) continue;
            std::size_t end = at + sub.size();
            if (end == p.size() || p[end] == '/') match = true;
        }
        if (match) out.push_back(g.get());
    }
    return out;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue, std::string_view volumeOfGroup) {
    AudioMixerGroup* group = nullptr;
    if (!volumeOfGroup.empty()) {
        for (const auto& g : groups_)
            if (g->path_ == volumeOfGroup) group = g.get();
        if (!group)
            throw ArgumentException("AudioMixer.ExposeParameter: no group '" + std::string(volumeOfGroup) + "'");
        // The default is clamped too, so ClearFloat cannot restore a value outside the fader's
        // range.
        defaultValue = std::clamp(defaultValue, -80.f, 20.f);
    }
    // Replacing drops the value set earlier and moves the parameter to the end of the list, and it
    // invalidates pointers from FindParameter.
    std::erase_if(parameters_, [&](const Parameter& p) { return p.name == name; });
    parameters_.push_back(Parameter{std::move(name), defaultValue, defaultValue, group});
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto* p = const_cast<Parameter*>(FindParameter(name));
    if (!p || std::isnan(value)) return false;
    p->value = p->group ? std::clamp(value, -80.f, 20.f) : value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    value = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto* p = const_cast<Parameter*>(FindParameter(name));
    if (!p) return false;
    p->value = p->defaultValue;
    return true;
}

float AudioMixer::LinearToDecibel(float linear) {
    // Written as a negation so that NaN also takes the floor value.
    if (!(linear > 0.f)) return -144.f;
    return 20.f * std::log10(linear);
}

// 20 dB gives 10 and -80 dB gives 0.0001, so a fader at its minimum is still not exactly zero.
float AudioMixer::DecibelToLinear(float decibel) { return std::pow(10.f, decibel / 20.f); }

} // namespace pf
