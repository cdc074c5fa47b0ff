/*
 * Each public call here is reduced to a getter, a setter and a mix function, which are handed to a
 * Tweener and then to Targeted, where the tween gets its target and is registered. Moves, scales,
 * jumps and rotations mix from the start value to an end value. Shakes and punches first build a
 * list of offsets that begins and ends at zero, and their mix adds the offset for the current
 * progress to the start value. The setters write straight to the transform, so two running tweens
 * on the same property overwrite each other in the order they are applied.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"

namespace pf::tween {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vector3 Snap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }

// Unclamped on purpose: Back and Elastic eases leave 0..1, and a clamp would cut off their
// overshoot.
Vector3 MixLine(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
// The value after loop + 1 whole moves from a. With a = 2 and b = 5, loop 0 gives 5 and loop 1
// gives 8.
Vector3 StepLine(const Vector3& a, const Vector3& b, int loop) { return a + (b - a) * static_cast<float>(loop + 1); }
// Axis moves keep zeros off their axis, so the plain sum suits them too.
Vector3 SumLine(const Vector3& base, const Vector3& by) { return base + by; }

// The target must be set before Register, which checks TargetLost() at once and kills a tween
// whose target is already gone instead of listing it.
TweenPtr Targeted(const std::shared_ptr<Tween>& tween, Transform* transform) {
    if (!transform) throw ArgumentNullException("tween: the transform is null");
    tween->SetTarget(transform);
    return Register(tween);
}

// Which axes a move drives: -1 all, else 0, 1 or 2.
TweenPtr Move(Transform* transform, Vector3 end, int axis, float duration, bool snapping, bool local) {
    // The accessors capture a bare pointer and do not keep the transform alive. The target set in
    // Targeted is what lets Advance notice that the transform is gone before it writes again.
    Transform* t = transform;
    auto get = [t, local] { return local ? t->LocalPosition() : t->Position(); };
    // Rounding happens only on the way out, so the mix keeps working on exact values. A move from
    // 0 to 3 at progress 0.4 computes 1.2 and writes 1.
    auto set = [t, local, snapping](Vector3 v) {
        if (snapping) v = Snap(v);
        if (local) t->SetLocalPosition(v);
        else t->SetPosition(v);
    };
    auto mix = [axis](const Vector3& a, const Vector3& b, float e) {
        if (axis < 0) return Vector3::LerpUnclamped(a, b, e);
        Vector3 out = a;
        // Only the driven component is mixed. From 2 to 6 at progress 0.5 it becomes 4, and a
        // progress of 1.1 gives 6.4.
        out[axis] = a[axis] + (b[axis] - a[axis]) * e;
        return out;
    };
    auto step = [axis](const Vector3& a, const Vector3& b, int loop) {
        Vector3 out = a;
        float k = static_cast<float>(loop + 1);
        // Tested before the indexing below, because -1 stands for all axes and is no valid
        // component.
        if (axis < 0) return a + (b - a) * k;
        out[axis] = a[axis] + (b[axis] - a[axis]) * k;
        return out;
    };
    return Targeted(std::make_shared<Tweener<Vector3>>(get, set, end, duration, mix, step, SumLine), transform);
}

Vector3 Axis(int axis, float value) {
    Vector3 v{};
    v[axis] = value;
    return v;
}

// Offsets along equal legs from zero back to zero.
Vector3 PathAt(const std::vector<Vector3>& points, float t) {
    // Needs at least two points, or there is no leg to walk. Both path builders return at least
    // three, since LegCount never goes below 2.
    const std::size_t legs = points.size() - 1;
    // Progress outside 0..1 holds at the ends of the path. Because both ends are exactly zero, a
    // finished shake or punch leaves no rounding residue on the start value.
    if (t <= 0) return points.front();
    if (t >= 1) return points.back();
    float scaled = t * static_cast<float>(legs);
    // With t just under 1 the product can round up to legs, and points[i + 1] would then lie past
    // the end, so the index stops at the last leg. With 4 legs, t = 0.3 scales to 1.2: leg 1, a
    // fifth of the way along.
    std::size_t i = std::min(static_cast<std::size_t>(scaled), legs - 1);
    return Vector3::LerpUnclamped(points[i], points[i + 1], scaled - static_cast<float>(i));
}

int LegCount(int vibrato, float duration) {
    // Vibrato is a rate per second: 10 over 0.5 s gives 5 legs. Negative values count as zero, and
    // the minimum of 2 leaves one point between the two zero ends.
    float n = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
    // Bounded so a silly vibrato cannot make a huge path.
    return std::clamp(static_cast<int>(n), 2, 10000);
}

std::vector<Vector3> ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Replaced before the clamp, because std::clamp passes a NaN through.
    if (!std::isfinite(randomness)) randomness = 90;
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    const int legs = LegCount(vibrato, duration);
    std::vector<Vector3> points{Vector3{}};
    // The draws come in a fixed order: the first angle, then for each point its turn (from the
    // second point on) and its z factor. Adding or reordering a draw changes what a given seed
    // produces.
    float angle = static_cast<float>(NextRandom() * 360.0);
    for (int i = 0; i < legs - 1; ++i) {
        if (i > 0) angle += 180 + static_cast<float>((NextRandom() * 2 - 1) * randomness);
        // With 5 legs the four inner points get factors 1, 0.75, 0.5 and 0.25. The divisor is at
        // least 1 because there are at least 2 legs.
        float decay = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(legs - 1) : 1;
        // The angle steers only x and y, so z gets its own swing by changing sign at each point.
        // Any randomness above 0 also scales it to between half and full strength.
        float zSide = (i % 2 == 0 ? 1.0f : -1.0f);
        if (randomness > 0) zSide *= 0.5f + static_cast<float>(NextRandom()) * 0.5f;
        float rad = angle * kDegToRad;
        points.push_back(Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, zSide * strength.z} * decay);
    }
    points.push_back(Vector3{});
    return points;
}

std::vector<Vector3> PunchPath(Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!std::isfinite(elasticity)) elasticity = 1;
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int legs = LegCount(vibrato, duration);
    std::vector<Vector3> points{Vector3{}};
    for (int i = 0; i < legs - 1; ++i) {
        float decay = 1 - static_cast<float>(i) / static_cast<float>(legs - 1);
        // Even points go out along the punch, odd ones back by the elasticity, both shrinking. A
        // punch of 10 with 5 legs and elasticity 0.5 visits 10, -3.75, 5 and -1.25, then returns
        // to 0.
        points.push_back(punch * (decay * (i % 2 == 0 ? 1.0f : -elasticity)));
    }
    points.push_back(Vector3{});
    return points;
}

// Selects the local property an offset path is added to. Rotation has its own builder because its
// offsets are combined by quaternion multiplication, not addition.
enum class Channel { Position, Scale };

TweenPtr OffsetTween(Transform* transform, float duration, std::vector<Vector3> path, Channel channel, bool snapping) {
    Transform* t = transform;
    auto get = [t, channel] { return channel == Channel::Position ? t->LocalPosition() : t->LocalScale(); };
    auto set = [t, channel, snapping](Vector3 v) {
        if (snapping) v = Snap(v);
        if (channel == Channel::Position) t->SetLocalPosition(v);
        else t->SetLocalScale(v);
    };
    // The end value is ignored, which is why an empty vector is passed for it below. Each offset
    // is added to the start value, not to the current one, so offsets do not pile up from frame to
    // frame.
    auto mix = [path = std::move(path)](const Vector3& start, const Vector3&, float e) { return start + PathAt(path, e); };
    auto tween = std::make_shared<Tweener<Vector3>>(get, set, Vector3{}, duration, mix);
    // The legs are equal shares of progress, so a linear ease gives each the same time. The
    // fallback ease could squeeze some and stretch others.
    tween->SetEase(Ease::Linear);
    return Targeted(tween, transform);
}

TweenPtr RotationOffsetTween(Transform* transform, float duration, std::vector<Vector3> path) {
    Transform* t = transform;
    auto get = [t] { return t->LocalRotation(); };
    auto set = [t](Quaternion q) { t->SetLocalRotation(q); };
    auto mix = [path = std::move(path)](const Quaternion& start, const Quaternion&, float e) {
        // The offset stands on the right, so it turns about the transform's own axes. At both ends
        // of the path it is zero and the start rotation remains.
        return start * Quaternion::Euler(PathAt(path, e));
    };
    auto tween = std::make_shared<Tweener<Quaternion>>(get, set, Quaternion::identity, duration, mix);
    tween->SetEase(Ease::Linear);
    return Targeted(tween, transform);
}

TweenPtr Rotate(Transform* transform, Vector3 end, float duration, RotateMode mode, bool local) {
    Transform* t = transform;
    auto getQ = [t, local] { return local ? t->LocalRotation() : t->Rotation(); };
    auto setQ = [t, local](Quaternion q) {
        if (local) t->SetLocalRotation(q);
        else t->SetRotation(q);
    };
    switch (mode) {
    case RotateMode::Fast: {
        // The end angles become a single orientation here, so whole turns drop out: 360 degrees
        // about one axis ends where 0 does.
        auto mix = [](const Quaternion& a, const Quaternion& b, float e) { return Quaternion::SlerpUnclamped(a, b, e); };
        return Targeted(std::make_shared<Tweener<Quaternion>>(getQ, setQ, Quaternion::Euler(end), duration, mix),
                        transform);
    }
    case RotateMode::FastBeyond360: {
        auto get = [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); };
        auto set = [t, local](Vector3 v) {
            if (local) t->SetLocalEulerAngles(v);
            else t->SetEulerAngles(v);
        };
        return Targeted(std::make_shared<Tweener<Vector3>>(get, set, end, duration, MixLine, StepLine, SumLine), transform);
    }
    case RotateMode::LocalAxisAdd:
    case RotateMode::WorldAxisAdd: {
        bool world = mode == RotateMode::WorldAxisAdd;
        // The angles are scaled before they become a quaternion, which keeps whole turns: 720
        // degrees at progress 0.25 is a turn of 180. On the left the delta turns about the axes of
        // the space being written, on the right about the transform's own. The end quaternion is
        // not used.
        auto mix = [end, world](const Quaternion& a, const Quaternion&, float e) {
            Quaternion delta = Quaternion::Euler(end * e);
            return world ? delta * a : a * delta;
        };
        return Targeted(std::make_shared<Tweener<Quaternion>>(getQ, setQ, Quaternion::identity, duration, mix),
                        transform);
    }
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    throw ArgumentException("tween: unknown rotate mode");
}

} // namespace

TweenPtr DOMove(Transform* tr, Vector3 end, float d, bool s) { return Move(tr, end, -1, d, s, false); }
TweenPtr DOMoveX(Transform* tr, float end, float d, bool s) { return Move(tr, Axis(0, end), 0, d, s, false); }
TweenPtr DOMoveY(Transform* tr, float end, float d, bool s) { return Move(tr, Axis(1, end), 1, d, s, false); }
TweenPtr DOMoveZ(Transform* tr, float end, float d, bool s) { return Move(tr, Axis(2, end), 2, d, s, false); }
TweenPtr DOLocalMove(Transform* tr, Vector3 end, float d, bool s) { return Move(tr, end, -1, d, s, true); }
TweenPtr DOLocalMoveX(Transform* tr, float end, float d, bool s) { return Move(tr, Axis(0, end), 0, d, s, true); }
TweenPtr DOLocalMoveY(Transform* tr, float end, float d, bool s) { return Move(tr, Axis(1, end), 1, d, s, true); }
TweenPtr DOLocalMoveZ(Transform* tr, float end, float d, bool s) { return Move(tr, Axis(2, end), 2, d, s, true); }

TweenPtr DOLocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration, bool snapping) {
    Transform* t = transform;
    const float hops = static_cast<float>(std::max(jumps, 1));
    auto get = [t] { return t->LocalPosition(); };
    // Snapping also rounds the hop. From a height of 0, a level jump with power 0.4 is written as
    // 0 throughout.
    auto set = [t, snapping](Vector3 v) { t->SetLocalPosition(snapping ? Snap(v) : v); };
    auto mix = [power, hops](const Vector3& a, const Vector3& b, float e) {
        Vector3 line = Vector3::LerpUnclamped(a, b, e);
        // Only the hop phase is clamped. An overshooting ease still carries the straight move past
        // the end, but without starting another hop.
        float f = std::clamp(e, 0.0f, 1.0f) * hops;
        f -= std::floor(f);
        if (e >= 1) f = 0;
        // 4 * f * (1 - f) is 0 at both ends of a hop and 1 in its middle. With power 2 and two
        // hops, progress 0.25 gives f = 0.5 and a lift of 2, and progress 0.5 touches down between
        // the hops.
        line.y += power * 4 * f * (1 - f);
        return line;
    };
    return Targeted(std::make_shared<Tweener<Vector3>>(get, set, end, duration, mix, nullptr, SumLine), transform);
}

TweenPtr DOScale(Transform* transform, Vector3 end, float duration) {
    Transform* t = transform;
    auto get = [t] { return t->LocalScale(); };
    auto set = [t](Vector3 v) { t->SetLocalScale(v); };
    return Targeted(std::make_shared<Tweener<Vector3>>(get, set, end, duration, MixLine, StepLine, SumLine), transform);
}
TweenPtr DOScale(Transform* transform, float end, float duration) {
    return DOScale(transform, Vector3{end, end, end}, duration);
}

TweenPtr DORotate(Transform* tr, Vector3 end, float d, RotateMode mode) { return Rotate(tr, end, d, mode, false); }
TweenPtr DOLocalRotate(Transform* tr, Vector3 end, float d, RotateMode mode) { return Rotate(tr, end, d, mode, true); }

TweenPtr DOShakePosition(Transform* tr, float d, Vector3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
    // Checked here as well as in Targeted, because ShakePath runs first and would draw from the
    // shared generator before a bad call failed.
    if (!tr) throw ArgumentNullException("tween: the transform is null");
    return OffsetTween(tr, d, ShakePath(d, strength, vibrato, randomness, fadeOut), Channel::Position, snapping);
}
TweenPtr DOShakePosition(Transform* tr, float d, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
    return DOShakePosition(tr, d, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}
TweenPtr DOShakeRotation(Transform* tr, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!tr) throw ArgumentNullException("tween: the transform is null");
    return RotationOffsetTween(tr, d, ShakePath(d, strength, vibrato, randomness, fadeOut));
}
TweenPtr DOShakeRotation(Transform* tr, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(tr, d, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}
TweenPtr DOShakeScale(Transform* tr, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!tr) throw ArgumentNullException("tween: the transform is null");
    return OffsetTween(tr, d, ShakePath(d, strength, vibrato, randomness, fadeOut), Channel::Scale, false);
}
TweenPtr DOShakeScale(Transform* tr, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(tr, d, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

TweenPtr DOPunchPosition(Transform* tr, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
    if (!tr) throw ArgumentNullException("tween: the transform is null");
    return OffsetTween(tr, d, PunchPath(punch, d, vibrato, elasticity), Channel::Position, snapping);
}
TweenPtr DOPunchScale(Transform* tr, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!tr) throw ArgumentNullException("tween: the transform is null");
    return OffsetTween(tr, d, PunchPath(punch, d, vibrato, elasticity), Channel::Scale, false);
}
TweenPtr DOPunchRotation(Transform* tr, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!tr) throw ArgumentNullException("tween: the transform is null");
    // The punch components are Euler angles in degrees. No random numbers are drawn, so punches do
    // not disturb a seeded run of shakes.
    return RotationOffsetTween(tr, d, PunchPath(punch, d, vibrato, elasticity));
}

int DOKill(Transform* transform, bool complete) { return Kill(transform, complete); }
// This goes through Kill, so a tween with auto-kill off is ended too, unlike with
// Tween::Complete(), which leaves it alive for a Restart.
int DOComplete(Transform* transform) { return Kill(transform, true); }

} // namespace pf::tween
