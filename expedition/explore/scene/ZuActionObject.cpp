#include "expedition/explore/scene/ZuActionObject.h"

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

pf::Routine ZuShakeObject::Play() {
    if (pf::Transform* root = _root.Get()) _tranOrg = root->LocalPosition();
    float timer = 0.0f;
    while (timer <= duration) {
        if (pf::Transform* root = _root.Get()) {
            const auto [x, y] = pf::EngineRandom::InsideUnitCircle();
            root->SetLocalPosition(pf::Vector3(_tranOrg.x + x * amount, _tranOrg.y + y * amount, _tranOrg.z));
        }
        co_await pf::NextFrame{};
        timer += pf::Time::DeltaTime();
    }
    if (pf::Transform* root = _root.Get()) root->SetLocalPosition(_vectorOrgPos);
}

} // namespace Duskwarden::PvE
