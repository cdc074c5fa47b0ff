#include "expedition/explore/scene/ZuActionObject.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

ZuActionObject::ZuActionObject(pf::Transform* root) : _root(root) {
    if (root) {
        _vectorOrgPos = root->LocalPosition();
        _vectorOrgSize = root->LocalScale();
    }
}

pf::Routine ZuActionObject::Play() { co_await pf::NextFrame{}; }

pf::Routine ZuEnlargeObject::Play() {
    if (pf::Transform* root = _root.Get()) {
        _sizeOrg = root->LocalScale();
        root->SetLocalScale(_sizeOrg * size);
    }
    float timer = 0.0f;
    while (timer <= duration) {
        co_await pf::NextFrame{};
        timer += pf::Time::DeltaTime();
    }
    Clear();
}

void ZuEnlargeObject::Clear() {
    if (pf::Transform* root = _root.Get()) root->SetLocalScale(_vectorOrgSize);
}

namespace {

// A point in the unit disc from the shake's own generator: the engine-wide
// one drives the expedition's battles and map, and a shake lasts as many
// frames as the device draws, so drawing from it would make a seeded run
// play differently on a slower device.
std::pair<float, float> ShakeOffset() {
    static pf::Random generator;
    for (;;) {
        const float x = generator.RangeInclusive(-1.0f, 1.0f);
        const float y = generator.RangeInclusive(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

} // namespace

pf::Routine ZuShakeObject::Play() {
    if (pf::Transform* root = _root.Get()) _tranOrg = root->LocalPosition();
    float timer = 0.0f;
    while (timer <= duration) {
        if (pf::Transform* root = _root.Get()) {
            const auto [x, y] = ShakeOffset();
            root->SetLocalPosition(pf::Vector3(_tranOrg.x + x * amount, _tranOrg.y + y * amount, _tranOrg.z));
        }
        co_await pf::NextFrame{};
        timer += pf::Time::DeltaTime();
    }
    if (pf::Transform* root = _root.Get()) root->SetLocalPosition(_vectorOrgPos);
}

} // namespace Duskwarden::PvE
