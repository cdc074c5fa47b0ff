/*
 * Runs a spot where characters can interact, with two separate lists: skin codes inside its
 * trigger, which drive the check mark, and characters holding a place, limited through
 * GetMaxCount. Awake finds the child objects by name, and InteractionManager knows the spot while
 * it is enabled. Entering the trigger takes no place; Enqueue does, and at a full spot it first
 * sends a random holder back through Return.
 */
#include "features/codex/rooms/ObjectInteraction.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "features/codex/rooms/SDCharacter.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::InteractType;

// ---------------------------------------------------------------- template and types

void ObjectInteraction::BuildTemplate(pf::SceneObject& root) {
    root.SetTag(SDCharacter::INTERACTION_TAG);
    auto* area = root.AddComponent<pf::BoxCollider2D>();
    area->SetIsTrigger(true);
    area->SetSize(pf::Vector2(200.f, 200.f));
    // Awake looks up both children by these names, the check below the position, so names and
    // nesting must stay in step with it.
    pf::SceneObject* position = pf::CreateChild(root, POSITION_NAME);
    pf::SceneObject* check = pf::CreateChild(*position, CHECK_NAME);
    check->AddComponent<pf::ui::Sprite>();
}

void ObjectInteraction::Register() {
    pf::TypeRegistry::Register<ObjectInteraction>("ObjectInteraction");
    pf::TypeRegistry::Register<BedInteraction, ObjectInteraction>("BedInteraction");
    pf::TypeRegistry::Register<StoolInteraction, ObjectInteraction>("StoolInteraction");
    pf::RegisterTemplate(TEMPLATE_NAME, &ObjectInteraction::BuildTemplate);
}

pf::Component* ObjectInteraction::AddTo(pf::SceneObject& object, InteractType type, pf::Vector2 position) {
    ObjectInteraction* spot = nullptr;
    switch (type) {
    // NONE adds no component and returns null, while a type other than bed or stool falls through
    // to the plain ObjectInteraction.
    case InteractType::NONE: return nullptr;
    case InteractType::BED: spot = object.AddComponent<BedInteraction>(); break;
    case InteractType::STOOL: spot = object.AddComponent<StoolInteraction>(); break;
    default: spot = object.AddComponent<ObjectInteraction>(); break;
    }
    spot->SetPosition(position.x, position.y);
    return spot;
}

// ---------------------------------------------------------------- life

void ObjectInteraction::Awake() {
    if (pf::SceneObject* position = ZuObjectFinder::FindChild(gameObject(), POSITION_NAME)) {
        _landPosition = pf::Ref<pf::Transform>(position->transform());
        _check = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(position, CHECK_NAME));
    }
    _interactingSDs.reserve(static_cast<std::size_t>(GetMaxCount()));
    // Starts hidden to match the still empty list of detected codes.
    ShowCheck(false);
}

// Hands the manager a raw pointer, which OnDisable has to take back before the spot goes away.
void ObjectInteraction::OnEnable() { InteractionManager::Instance().Add(this); }

void ObjectInteraction::OnDisable() { InteractionManager::Instance().Remove(this); }

// ---------------------------------------------------------------- place and shape

float ObjectInteraction::InteractPosX() const {
    // Adds the direct parent's local x and goes no higher: a parent at 300 and a spot at -50 give
    // 250. Scale, rotation and further ancestors do not enter; InteractPosY works the same way.
    const pf::Transform* self = transform();
    const pf::Transform* parent = self->parent();
    return self->LocalPosition().x + (parent ? parent->LocalPosition().x : 0.f);
}

float ObjectInteraction::InteractPosY() const {
    const pf::Transform* self = transform();
    const pf::Transform* parent = self->parent();
    return self->LocalPosition().y + (parent ? parent->LocalPosition().y : 0.f);
}

void ObjectInteraction::SetPosition(float x, float y) {
    transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    // A zero offset puts the landing point exactly on the spot, whatever offset it had before.
    if (pf::Transform* land = _landPosition.Get()) land->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
}

void ObjectInteraction::SetCollider(pf::CapsuleCollider2D* capsule) const {
    if (!capsule) return;
    capsule->SetDirection(pf::CapsuleDirection2D::Horizontal);
    // With the offset as centre, the capsule reaches from 45 - 135 = -90 to 180 across and from 45
    // - 73 = -28 to 118 in height.
    capsule->SetOffset(pf::Vector2(45.f, 45.f));
    capsule->SetSize(pf::Vector2(270.f, 146.f));
}

void StoolInteraction::SetCollider(pf::CapsuleCollider2D* capsule) const { DefaultInteraction().SetCollider(capsule); }

// ---------------------------------------------------------------- check mark

void ObjectInteraction::ShowCheck(bool shown) {
    if (pf::SceneObject* check = _check.Get()) check->SetActive(shown);
}

bool ObjectInteraction::IsCheckShown() const {
    const pf::SceneObject* check = _check.Get();
    return check && check->ActiveSelf();
}

// A code is stored once however often it enters, so a single exit removes it, and characters
// sharing a skin code count as one.
void ObjectInteraction::OnColliderEnter(std::int32_t skinCode) {
    if (std::find(_detectedSDs.begin(), _detectedSDs.end(), skinCode) == _detectedSDs.end())
        _detectedSDs.push_back(skinCode);
    if (!IsCheckShown()) ShowCheck(true);
}

void ObjectInteraction::OnColliderExit(std::int32_t skinCode) {
    std::erase(_detectedSDs, skinCode);
    // The mark stays while another code is inside: with 5 and 7 detected, the exit of 5 keeps it
    // and the exit of 7 hides it.
    if (IsCheckShown() && _detectedSDs.empty()) ShowCheck(false);
}

// ---------------------------------------------------------------- queue

void ObjectInteraction::DropGone() {
    // A Ref turns false once its character is gone; such entries would otherwise still count
    // towards the limit.
    std::erase_if(_interactingSDs, [](const pf::Ref<SDCharacter>& held) { return !held; });
}

std::vector<SDCharacter*> ObjectInteraction::p_interactingSDs() const {
    std::vector<SDCharacter*> live;
    // Skips gone characters without removing them, as the method is const. The returned raw
    // pointers do not keep a character alive.
    for (const pf::Ref<SDCharacter>& held : _interactingSDs)
        if (SDCharacter* avatar = held.Get()) live.push_back(avatar);
    return live;
}

void ObjectInteraction::Enqueue(SDCharacter* avatar) {
    if (!avatar) return;
    DropGone();
    // Making room before adding means the newcomer cannot be the one sent back: with a limit of 2
    // and A and B held, C replaces one of them at random.
    if (static_cast<int>(_interactingSDs.size()) >= GetMaxCount()) Dequeue();
    _interactingSDs.emplace_back(avatar);
}

void ObjectInteraction::Dequeue() {
    DropGone();
    if (_interactingSDs.empty()) return;
    // The upper bound has to be exclusive, since the result is used as an index: three holders
    // need 0, 1 or 2.
    const int index = pf::EngineRandom::Range(0, static_cast<int>(_interactingSDs.size()));
    ZuLogger::Debug(pf::Format("[ObjectInteraction.Dequeue] Dequeue Remove Index[{0}]", index));
    pf::Ref<SDCharacter> evicted = _interactingSDs[static_cast<std::size_t>(index)];
    // Removed before Return is called, so a call from Return back into this queue no longer finds
    // the character; the Ref copied above still reaches it.
    _interactingSDs.erase(_interactingSDs.begin() + index);
    if (SDCharacter* avatar = evicted.Get()) avatar->Return();
}

void ObjectInteraction::ClearQueue() {
    // Return may reach back into the queue: send back from a copy.
    const std::vector<pf::Ref<SDCharacter>> queued = std::move(_interactingSDs);
    // From here a Remove or Dequeue triggered by Return meets an empty member list and cannot
    // disturb the loop over queued.
    _interactingSDs.clear();
    for (const pf::Ref<SDCharacter>& held : queued)
        if (SDCharacter* avatar = held.Get()) avatar->Return();
}

// Takes the character off the list without calling Return, unlike Dequeue, and clears out gone
// entries along the way.
void ObjectInteraction::Remove(std::int32_t skinCode) {
    std::erase_if(_interactingSDs,
                  [&](const pf::Ref<SDCharacter>& held) { return !held || held->SkinCode() == skinCode; });
}

// Depth falls by one for each live character ahead in the queue: with A, a gone entry and B, A
// gets 0 and B gets -1. A code not in the queue also gives 0, the same as the first place.
float ObjectInteraction::GetDepth(std::int32_t skinCode) const {
    int index = 0;
    for (const pf::Ref<SDCharacter>& held : _interactingSDs) {
        const SDCharacter* avatar = held.Get();
        if (!avatar) continue;
        if (avatar->SkinCode() == skinCode) return -static_cast<float>(index);
        ++index;
    }
    return 0.f;
}
