#pragma once
// A mixer asset: a tree of groups addressed by path, and exposed parameters
// in decibels. Nothing is mixed; the values feed AudioSource's effective
// volume and game code that reads them back.
//
// - Create makes the root group "Master". AddGroup("Master/BGM") makes the
//   missing groups along the path; a path always starts at "Master".
// - FindMatchingGroups(sub) lists, in creation order, every group whose
//   path is `sub`, lies below it, or ends with it at a name boundary
//   ("BGM" finds "Master/BGM"). An empty `sub` lists all. Ordinal compare.
// - Exposed parameters: SetFloat/GetFloat/ClearFloat answer false for a
//   name that is not exposed. ClearFloat returns a parameter to its
//   default. A parameter bound to a group's volume is clamped to
//   -80 .. 20 dB, the range of a mixer's volume fader.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Resources.h"

namespace pf {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    explicit AudioMixerGroup(std::string name) : Object(std::move(name)) {}
    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* Parent() const { return parent_; }
    // "Master/BGM".
    const std::string& Path() const { return path_; }
    // The group's own volume parameter in dB (0 when none is bound).
    float VolumeDb() const;
    // Linear gain of this group and its ancestors.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    std::string path_;
};

class AudioMixer : public Asset {
public:
    explicit AudioMixer(std::string name);
    ~AudioMixer() override;
    static AudioMixer* Create(std::string name);

    AudioMixerGroup* Master() const { return groups_.front().get(); }
    // ArgumentException for an empty name inside the path or a first name
    // other than "Master".
    AudioMixerGroup* AddGroup(std::string_view path);
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // `volumeOfGroup`: the path of the group whose volume this parameter is
    // (empty for a free parameter). Exposing a name again replaces it.
    void ExposeParameter(std::string name, float defaultValue, std::string_view volumeOfGroup = {});
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

    // Decibels of a linear volume as the story audio code converts them:
    // 0 (or less) gives -144 dB.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibel);

private:
    friend class AudioMixerGroup;
    struct Parameter {
        std::string name;
        float defaultValue = 0.f;
        float value = 0.f;
        AudioMixerGroup* group = nullptr;
    };
    const Parameter* FindParameter(std::string_view name) const;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

} // namespace pf
