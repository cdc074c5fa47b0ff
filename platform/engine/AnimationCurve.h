#pragma once
// Keyframed float curves, evaluated as game curves expect: cubic Hermite
// segments between keys using each key's outgoing and the next key's incoming
// slope (value per unit time).
//
// - Keys are kept sorted by time, at most one key per time.
// - Outside the key range the wrap modes apply: Clamp (the default, also
//   ClampForever/Once) holds the first/last value, Loop repeats the range,
//   PingPong runs it back and forth.
// - An infinite tangent on either side of a segment makes it a step: the
//   segment holds the earlier key's value up to the next key.
// - An empty curve evaluates to 0; a one-key curve to that key's value.
// - AddKey(time, value) gives the new key smooth tangents: inside the range the
//   slope of the parabola through it and its neighbours, at an end the slope
//   toward its one neighbour (0 when it is alone). Its neighbours keep theirs.
//   AddKey returns -1 and changes nothing when a key already sits at that time.
// - Key times must be numbers: a NaN time throws ArgumentException (it cannot
//   be sorted).
// - MoveKey(index, key) replaces the key and re-sorts; when another key already
//   has key.time, nothing moves and the index is returned unchanged.
// - Index arguments out of range throw ArgumentOutOfRangeException.
#include <initializer_list>
#include <vector>

namespace pf {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class WrapMode { Once = 1, Loop = 2, PingPong = 4, Default = 0, ClampForever = 8, Clamp = 1 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; a later key at the same time as an earlier one is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // A straight line; equal times give a one-key curve.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: an S-shaped ease.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(const std::vector<Keyframe>& keys);
    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;

    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }
    // Sets the key's tangents to the neighbours' slope, flattened by weight
    // (0 = that slope, 1 = flat).
    void SmoothTangents(int index, float weight);

    WrapMode PreWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode PostWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void CheckIndex(int index, const char* what) const;
    int InsertSorted(const Keyframe& key);

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

} // namespace pf
