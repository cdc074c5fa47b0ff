/*
 * Ties a component to its owner, tears it down, and keeps the table of per-frame calls by type.
 * Name, tag and lookups go through the owner when there is one and otherwise fall back to local
 * values or null. Destroying an attached component first checks that it may leave, then runs the
 * closing calls, and only then detaches it from the engine and the owner. Enabling stores the flag
 * first and involves the engine only when the object is active in the hierarchy.
 */
#include "platform/engine/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {

namespace {
// Tag() returns a reference, so the unattached case needs a string that outlives the call.
const std::string emptyText;

// A function-local static is built on first use, so a type can be noted even while other globals
// are still being initialised.
std::unordered_map<std::type_index, std::uint8_t>& TickPhaseRecords() {
    static std::unordered_map<std::type_index, std::uint8_t> records;
    return records;
}
} // namespace

void detail::NoteTickPhases(const std::type_info& type, std::uint8_t phases) {
    TickPhaseRecords()[std::type_index(type)] = phases;
}

std::uint8_t detail::TickPhasesFor(const std::type_info& type) {
    auto& records = TickPhaseRecords();
    auto it = records.find(std::type_index(type));
    return it == records.end() ? std::uint8_t(kTickAllPhases) : it->second;
}

Component::Component() = default;

// A clone starts unattached and with a fresh identity; only settings carry.
Component::Component(const Component& other) : Object(other.Object::Name()), isTransform_(other.isTransform_) {}

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::Name() const { return owner_ ? owner_->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (owner_) owner_->SetName(std::move(name));
    else Object::SetName(std::move(name));
}

const std::string& Component::Tag() const { return owner_ ? owner_->Tag() : emptyText; }

bool Component::CompareTag(std::string_view tag) const { return Tag() == tag; }

Component* Component::GetComponent(std::string_view typeName) const {
    return owner_ ? owner_->GetComponent(typeName) : nullptr;
}

std::unique_ptr<Component> Component::CloneComponent() const {
    const TypeInfo* info = TypeRegistry::FindFor(*this);
    if (!info || !info->CanCopy())
        throw NotSupportedException("The component '" + TypeName() +
                                    "' cannot be cloned: its type is not registered with a copy constructor");
    return info->Copy(*this);
}

void Component::RemapClonedReferences(const std::function<Object*(Object*)>&) {}

void Component::DestroyNow() {
    // The closing calls below can run game code that destroys this component again; the flag makes
    // that nested call return at once.
    if (tearingDown_ || IsDestroyed()) return;
    SceneObject* owner = owner_;
    if (!owner) {
        Object::DestroyNow();
        return;
    }
    if (isTransform_ && !owner->destroying_) {
        LogError("Can't destroy the Transform component of '" + owner->Name() +
                 "'. Destroy the object instead.");
        return;
    }
    // When the whole object goes, its components go with it, so requirements matter only for a
    // single removal.
    if (!owner->destroying_) {
        // Another component that lists this one as required keeps it, unless
        // a second component satisfies the requirement.
        for (const auto& other : owner->Components()) {
            if (other.get() == this || other->IsDying()) continue;
            const TypeInfo* info = TypeRegistry::FindFor(*other);
            if (!info) continue;
            for (const TypeInfo::Requirement* req : info->Requirements()) {
                if (!req->isSatisfiedBy(*this)) continue;
                bool replaced = false;
                // With two components that satisfy the requirement, the first can be removed
                // because the second still stands in; removing the second is then refused.
                for (const auto& third : owner->Components())
                    if (third.get() != this && !third->IsDying() && req->isSatisfiedBy(*third)) replaced = true;
                if (!replaced) {
                    LogError("Can't remove " + TypeName() + " from '" + owner->Name() + "' because " +
                             other->TypeName() + " depends on it");
                    // The component stays attached after a refusal, so its dying mark is taken
                    // back.
                    Life()->dying = false;
                    return;
                }
            }
        }
    }
    tearingDown_ = true;
    Engine* engine = Engine::Current();
    Engine::CallScope scope(engine);
    // Delayed calls remember the epoch they were scheduled under, so raising it before the closing
    // calls makes the earlier ones stale.
    ++Life()->routineEpoch;
    if (auto* b = dynamic_cast<Behaviour*>(this); b && engine) {
        engine->DeactivateBehaviour(b);
        engine->CallOnDestroy(b);
    }
    Object::DestroyNow();
    if (auto* b = dynamic_cast<Behaviour*>(this); b && engine) engine->UnregisterBehaviour(b);
    // Kept last and made through the local owner pointer: the owner's list holds the smart pointer
    // to this component, so no member is touched afterwards.
    owner->RemoveComponent(this);
}

// --- Behaviour ---

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() {
    // Covers deletion while the engine still lists this behaviour, which would leave it a dangling
    // pointer. The derived part is already gone here, so no override could run.
    if (engineSlot_ >= 0)
        if (Engine* engine = Engine::Current()) engine->UnregisterBehaviour(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is called, so code run from OnEnable or OnDisable already sees the new
    // value.
    enabled_ = enabled;
    SceneObject* owner = gameObject();
    Engine* engine = Engine::Current();
    if (!owner || !engine || !owner->ActiveInHierarchy() || IsDestroyed()) return;
    if (enabled) engine->ActivateBehaviour(this);
    else engine->DeactivateBehaviour(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->ActiveInHierarchy() && !IsDestroyed();
}

} // namespace pf
