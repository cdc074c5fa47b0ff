#pragma once
// Half-second tweens on a UI object, run by a component once a frame
// (component.StartRoutine(action.Play())): a 10 % enlargement or a shake.
// Each ends at the local scale or position the object had when its tween
// object was made, not at the one it had when the tween started.
//
// The shake's offsets are drawn from the engine's shared generator.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "platform/engine/Vector.h"

namespace pf {
class Transform;
}

namespace Duskwarden::PvE {

PF_ENUM(ZuE_ACTION_OBJECT_TYPE, std::int32_t, (SHAKE, 1), (ENLARGE, 2));

class ZuActionObject {
public:
    explicit ZuActionObject(pf::Transform* root);
    virtual ~ZuActionObject() = default;
    ZuActionObject(const ZuActionObject&) = delete;
    ZuActionObject& operator=(const ZuActionObject&) = delete;

    virtual ZuE_ACTION_OBJECT_TYPE p_type() const = 0;
    // The base waits one frame and ends.
    virtual pf::Routine Play();
    virtual void Clear() = 0;

protected:
    pf::Ref<pf::Transform> _root;
    pf::Vector3 _vectorOrgPos;
    pf::Vector3 _vectorOrgSize;
    pf::RoutineHandle _routine;
};

class ZuEnlargeObject : public ZuActionObject {
public:
    static constexpr float duration = 0.5f;
    static constexpr float size = 1.1f;

    using ZuActionObject::ZuActionObject;
    ZuE_ACTION_OBJECT_TYPE p_type() const override { return ZuE_ACTION_OBJECT_TYPE::ENLARGE; }
    pf::Routine Play() override;
    // Puts back the scale recorded when the tween object was made.
    void Clear() override;

private:
    pf::Vector3 _sizeOrg;
};

class ZuShakeObject : public ZuActionObject {
public:
    static constexpr float duration = 0.5f;
    static constexpr float amount = 8.0f;

    using ZuActionObject::ZuActionObject;
    ZuE_ACTION_OBJECT_TYPE p_type() const override { return ZuE_ACTION_OBJECT_TYPE::SHAKE; }
    pf::Routine Play() override;
    void Clear() override {}

private:
    pf::Vector3 _tranOrg;
};

} // namespace Duskwarden::PvE
