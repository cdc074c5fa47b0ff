/*
 * Stores float curves as keys sorted by time and evaluates them with cubic Hermite segments. Every
 * way of setting or adding keys goes through SortedUnique or InsertSorted, which keep the times
 * strictly increasing. Evaluate depends on that order for its binary search, and Hermite and
 * SmoothTangents divide by the gap between neighbouring keys, which must not be 0. Times outside
 * the keys are first mapped into the range by Wrap.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

void CheckTime(float time) {
    if (std::isnan(time)) throw ArgumentException("AnimationCurve key time is NaN");
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

std::vector<Keyframe> SortedUnique(std::vector<Keyframe> keys) {
    // Checked before sorting, because NaN compares false with everything and would break the
    // ordering that std::stable_sort requires.
    for (const Keyframe& k : keys) CheckTime(k.time);
    // The stable sort keeps keys of equal time in their input order, so the unique step below
    // retains the one given first.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    return keys;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time; multiplying by dt fits them to t in 0..1. For keys (0,
    // 0) and (2, 2) with slopes of 1, both become 2, and time 1 gives t = 0.5 and a value of 0 +
    // 0.25 - 0.25 + 1 = 1.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float a = 2.f * t3 - 3.f * t2 + 1.f;
    float b = t3 - 2.f * t2 + t;
    float c = t3 - t2;
    float d = -2.f * t3 + 3.f * t2;
    return a * k0.value + b * m0 + c * m1 + d * k1.value;
}

// Maps a time outside [start, end] back into it according to the wrap mode.
float Wrap(WrapMode mode, float time, float start, float end) {
    float length = end - start;
    if (length <= 0.f) return start;
    switch (mode) {
    // With keys from 1 to 3, time 3.5 is 2.5 past the start: Loop maps it to 1.5 and PingPong to
    // 2.5.
    case WrapMode::Loop: return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong: return start + Mathf::PingPong(time - start, length);
    default: return Mathf::Clamp(time, start, end);
    }
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(SortedUnique(keys)) {}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) : keys_(SortedUnique(keys)) {}

void AnimationCurve::SetKeys(const std::vector<Keyframe>& keys) { keys_ = SortedUnique(keys); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // One key avoids dividing by a zero time span below.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.f, 0.f), Keyframe(timeEnd, valueEnd, 0.f, 0.f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    // Tested before NaN, so a one-key curve returns its value for a NaN time too.
    if (keys_.size() == 1) return keys_.front().value;
    if (std::isnan(time)) return time;
    float start = keys_.front().time;
    float end = keys_.back().time;
    if (time < start) time = Wrap(preWrapMode_, time, start, end);
    else if (time > end) time = Wrap(postWrapMode_, time, start, end);
    // Wrapping can land exactly on an end. Past these two lines time lies strictly between the
    // first and last key, so both next and next - 1 are valid keys.
    if (time <= start) return keys_.front().value;
    if (time >= end) return keys_.back().value;
    // First key after `time`; the segment is the key before it and that key.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index, "index");
    return keys_[static_cast<size_t>(index)];
}

void AnimationCurve::CheckIndex(int index, const char* what) const {
    if (index < 0 || index >= Length())
        throw ArgumentOutOfRangeException(std::string("AnimationCurve ") + what + " " + std::to_string(index) +
                                          " is outside 0.." + std::to_string(Length() - 1));
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
    auto pos = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    // The time is already taken: nothing is inserted, and AddKey passes the -1 on to its caller.
    if (pos != keys_.end() && pos->time == key.time) return -1;
    // The offset first: insert may reallocate, and begin() read afterwards
    // or before (the order is unspecified) would be from the old buffer.
    auto offset = pos - keys_.begin();
    keys_.insert(pos, key);
    return static_cast<int>(offset);
}

int AnimationCurve::AddKey(float time, float value) {
    CheckTime(time);
    int index = InsertSorted(Keyframe(time, value));
    if (index >= 0) SmoothTangents(index, 0.f);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    CheckTime(key.time);
    // The key's own tangents are kept here; the overload taking time and value computes them.
    return InsertSorted(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index, "index");
    CheckTime(key.time);
    // The clash is looked for before the erase, so a refused move loses no key and the insert
    // below cannot return -1. Moving key 0 of times 0, 1, 2 to 1.5 leaves 1, 1.5, 2 and returns 1.
    for (int i = 0; i < Length(); ++i)
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return index;
    keys_.erase(keys_.begin() + index);
    return InsertSorted(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index, "index");
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index, "index");
    size_t i = static_cast<size_t>(index);
    Keyframe& k = keys_[i];
    float slope = 0.f;
    bool hasPrev = i > 0;
    bool hasNext = i + 1 < keys_.size();
    if (hasPrev && hasNext) {
        const Keyframe& p = keys_[i - 1];
        const Keyframe& n = keys_[i + 1];
        // Each slope is weighted by the opposite gap, so the nearer neighbour counts more. For
        // keys (0, 0), (1, 1), (3, 1) the slopes are 1 and 0, the gaps 1 and 2, and the middle key
        // gets (1 * 2 + 0 * 1) / 3, about 0.67.
        float dx1 = k.time - p.time, dx2 = n.time - k.time;
        float m1 = (k.value - p.value) / dx1, m2 = (n.value - k.value) / dx2;
        // The derivative at k of the parabola through the three keys.
        slope = (m1 * dx2 + m2 * dx1) / (dx1 + dx2);
    } else if (hasPrev) {
        const Keyframe& p = keys_[i - 1];
        slope = (k.value - p.value) / (k.time - p.time);
    } else if (hasNext) {
        const Keyframe& n = keys_[i + 1];
        slope = (n.value - k.value) / (n.time - k.time);
    }
    slope *= 1.f - Mathf::Clamp01(weight);
    k.inTangent = slope;
    k.outTangent = slope;
}

} // namespace pf
