/*
 * Runs one room avatar as a state machine that trails its rig. LateUpdate reads the animation's
 * state each frame, brings actionState into line with it, and then rests, walks, falls or waits
 * out a stay on furniture. ProgressTick counts the time of a rest, walk or stay, and its end goes
 * through Return, which puts the avatar back on the floor and has Calculate draw the next walk or
 * rest. Finger and trigger callbacks only pick the spot and start motions; the fall itself happens
 * in later frames. Create or CreateForTest must have built a rig before LateUpdate does anything.
 */
#include "features/codex/rooms/SDCharacter.h"

#include "battle/presentation/effects/ShaderLinkers.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDMessageBox.h"
#include "features/codex/rooms/SDTalk.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/DragObject.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "startup/ZuResourceManager.h"

namespace {

// The spot's component on a furniture collider's object, when it has one.
pf::Component* SpotOwnerOf(pf::Collider2D* other) {
    if (!other || !other->gameObject()) return nullptr;
    // The component is returned rather than the SDInteraction it also is, because SetInteraction
    // needs the component as the owner whose life it watches. The first match wins when an object
    // carries several.
    for (const auto& component : other->gameObject()->Components())
        if (dynamic_cast<SDInteraction*>(component.get())) return component.get();
    return nullptr;
}

// Without a live manager there is no list, so the call does nothing. Callers do not check that the
// code is listed: a pick-up calls this for silent avatars too.
void CharacterOffTalkingList(std::int32_t skinCode) {
    if (SDTalkManager* talks = SDTalkManager::Instance()) talks->RemoveTalkingCharacter(skinCode);
}

} // namespace

// The number is padded to five digits, so code 42 gives "SD_00042".
std::string SDCharacter::TemplateName(std::int32_t code) { return pf::Format("SD_{0:00000}", code); }

SDCharacter::SDCharacter() = default;

// Carries over only the slot's references, the skin code and the effect type. Everything else
// starts from its default, so a copy stands on its own floor, is not initialized and does not
// point at the furniture of the avatar it was copied from. A new field that the slot template sets
// must be added here by hand, or copies will lack it.
SDCharacter::SDCharacter(const SDCharacter& other)
    : pf::ScriptBehaviour(other), pf::TriggerHandler2D(other), dragObject(other.dragObject), cloneRoot(other.cloneRoot),
      sortingGroup(other.sortingGroup), messageBox(other.messageBox), talkCollider(other.talkCollider),
      anim(other.anim), trigger(other.trigger), widget(other.widget), capsuleCollider(other.capsuleCollider),
      skinCode(other.skinCode), _effectType(other._effectType) {}

// ---------------------------------------------------------------- what it stands on

SDInteraction* SDCharacter::p_interaction() {
    // The raw pointer is used only while the owner handle still holds. Once the furniture is
    // destroyed, the same call answers with the floor, so callers ask anew instead of keeping the
    // result across frames.
    if (interaction && interactionOwner) return interaction;
    return &DEFAULT_INTERACTION;
}

void SDCharacter::SetInteraction(SDInteraction* spot, pf::Component* owner) {
    // The floor is stored as null, even when the avatar's own floor is passed in. Pointer and
    // owner are set and cleared together, since p_interaction needs both.
    if (!spot || !owner || spot == &DEFAULT_INTERACTION) {
        interaction = nullptr;
        interactionOwner.Reset();
        return;
    }
    interaction = spot;
    interactionOwner = pf::Ref<pf::Component>(owner);
}

// Changes only the spot and the drawing order. The spot's queue, the capsule's shape and the
// position are left to the caller, as Return shows.
void SDCharacter::BackToFloor() {
    SetInteraction(nullptr, nullptr);
    SetSortingOrder(DEFAULT_INTERACTION.SortingOrder());
}

// ---------------------------------------------------------------- reads

bool SDCharacter::ActiveSelf() const {
    // ActiveInHierarchy matters beside ActiveSelf: an avatar under a hidden parent is still active
    // itself, yet must not be offered as a talk partner.
    const pf::SceneObject* object = gameObject();
    return !isTalking && (actionState == ActionState::IDLE || actionState == ActionState::WALKING) && object &&
           object->ActiveSelf() && object->ActiveInHierarchy();
}

float SDCharacter::GetCurrentPosX() const { return transform()->LocalPosition().x; }

// ---------------------------------------------------------------- creation

bool SDCharacter::Create(const AvatarType& avatar) {
    // Both values are set before the rig is looked up, so they have changed even when the method
    // gives false. Initialize needs the code in place, because it hands this avatar to SDTalk.
    skinCode = avatar.p_code();
    _effectType = avatar.p_effectEffectType();
    const std::string name = TemplateName(skinCode);
    // A template that is already registered is used first; only when there is none is it loaded.
    const pf::Template* rig = ZuResourceManager::RegisteredTemplate(name);
    if (!rig) rig = ZuResourceManager::Instance().LoadTemplate(name, ZuE_PRELOAD_TYPE::None);
    if (!rig) return false;
    pf::SceneObject* root = cloneRoot.Get() ? cloneRoot.Get() : gameObject();
    pf::SceneObject* made = pf::BuildTemplate(rig, root);
    if (!made) return false;
    // The row's offset goes on the clone root, not on the avatar, so it survives the random
    // placement that Initialize makes through ResetAvatar and moves along with each step of a
    // walk.
    root->transform()->SetLocalPosition(pf::Vector3(avatar.p_x(), avatar.p_y(), 0.f));
    Initialize(*made);
    return true;
}

bool SDCharacter::CreateForTest(const std::string& rigTemplate, std::int32_t code, float x, float y) {
    skinCode = code;
    _effectType = ZuE_AvatarEffectType::NONE;
    // Only a registered template will do here; nothing is loaded, and an unknown name gives false.
    const pf::Template* rig = ZuResourceManager::RegisteredTemplate(rigTemplate);
    pf::SceneObject* root = cloneRoot.Get() ? cloneRoot.Get() : gameObject();
    pf::SceneObject* made = rig ? pf::BuildTemplate(rig, root) : nullptr;
    if (!made) return false;
    root->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    Initialize(*made);
    return true;
}

void SDCharacter::Initialize(pf::SceneObject& rig) {
    if (SDTalk* talk = talkCollider.Get()) talk->SetSkinCode(this);
    for (const auto& component : rig.Components())
        if (auto* render = dynamic_cast<dw::IRigRenderController*>(component.get())) {
            if (pf::SortingGroup* group = sortingGroup.Get()) render->SetBackToFrontSorting(group->SortingOrder());
            // The rig's meshes take the rig shader.
            if (pf::SceneObject* drawables = ZuObjectFinder::FindChild(&rig, "Drawables"))
                drawables->AddComponent<ShaderLinker>();
            break;
        }
    // An animation that is already set is kept. Otherwise the rig is searched, inactive children
    // included; if none is found, LateUpdate does nothing.
    if (!anim) anim = pf::Ref<SDCharacterAnimation>(rig.GetComponentInChildren<SDCharacterAnimation>(true));
    if (pf::ui::DragObject* drag = dragObject.Get(); drag && !drag->panelRegion)
        drag->panelRegion = pf::Ref<pf::ui::Panel>(GetComponentInParent<pf::ui::Panel>());
    // The reset runs before initialized is set, so on the first build it places the avatar without
    // calling FirstStart. Later resets, such as the one in OnEnable, do restart the animation.
    ResetAvatar();
    initialized = true;
}

void SDCharacter::Awake() {
    if (!widget) widget = pf::Ref<pf::ui::Widget>(GetComponent<pf::ui::Widget>());
    if (!capsuleCollider) capsuleCollider = pf::Ref<pf::CapsuleCollider2D>(GetComponent<pf::CapsuleCollider2D>());
    if (!trigger) trigger = pf::Ref<pf::ui::EventTrigger>(GetComponent<pf::ui::EventTrigger>());
    // Handlers are added only to a trigger made here; one already on the object is used as it
    // stands and must bring its own calls. The handlers hold a handle instead of a bare this, so a
    // press that arrives after the avatar is destroyed does nothing.
    if (!trigger) {
        pf::ui::EventTrigger* added = gameObject()->AddComponent<pf::ui::EventTrigger>();
        trigger = pf::Ref<pf::ui::EventTrigger>(added);
        pf::Ref<SDCharacter> self(this);
        pf::ui::EventDelegate::Add(added->onPress, pf::ui::EventDelegate([self] {
                                       if (self) self->OnPress();
                                   }));
        pf::ui::EventDelegate::Add(added->onRelease, pf::ui::EventDelegate([self] {
                                       if (self) self->OnRelease();
                                   }));
    }
}

// Each showing starts afresh: the avatar is at rest at a new random x, off any furniture, whatever
// it was doing when hidden.
void SDCharacter::OnEnable() { ResetAvatar(); }

void SDCharacter::OnDisable() {
    // A hidden avatar talks no more: left on the talking list it would keep
    // every other avatar from talking.
    if (isTalking) CharacterOffTalkingList(skinCode);
}

// ---------------------------------------------------------------- resets

void SDCharacter::ResetWalkValues() {
    // A random_second of 0 also ends a walk at once: in the next walking frame a tick of, say,
    // 0.02 is not below 0, so ProgressTick calls Return and a new walk or rest is drawn. The
    // direction is not touched here.
    fallingScale = 1.f;
    speed = 1.f;
    random_second = 0.f;
    random_speedX = 0.f;
    random_speedY = 0.f;
}

void SDCharacter::ResetAvatar() {
    // This must come before isTalking is cleared below, since the flag is what tells that there is
    // a talk to end. After OnDisable the flag is still set, so the code is taken off the list a
    // second time.
    if (isTalking) {
        // The reset ends the talk as its end would.
        CharacterOffTalkingList(skinCode);
        if (SDTalk* talk = talkCollider.Get()) talk->Reset();
    }
    isFalling = false;
    isTalking = false;
    tick = 0.f;
    actionState = ActionState::IDLE;
    ClearBubble();
    BackToFloor();
    interactDirection = InteractDirection::RIGHT;
    direction = SDDirection::NONE;
    // With a range of 330 the avatar lands anywhere from -330 to 330 across, at the floor's height
    // of -260.
    const float x = pf::EngineRandom::Range(-RESET_X_RANGE, RESET_X_RANGE);
    transform()->SetLocalPosition(pf::Vector3(x, RESET_Y, 0.f));
    if (pf::CapsuleCollider2D* capsule = capsuleCollider.Get()) {
        capsule->SetEnabled(true);
        DEFAULT_INTERACTION.SetCollider(capsule);
    }
    ResetWalkValues();
    // OnEnable can come before a rig has been built, and then there is no animation to start.
    if (initialized)
        if (SDCharacterAnimation* a = anim.Get()) a->FirstStart();
}

void SDCharacter::ResetAll() {
    ResetWalkValues();
    ResetFalling();
}

void SDCharacter::ResetCalculate() { ResetWalkValues(); }

void SDCharacter::ResetFalling() {
    // Acts only on an avatar that was falling. FallDown switched the capsule off, so it has to
    // come back on here, and the zeroed tick makes the stay count from the landing.
    if (actionState != ActionState::FALLING) return;
    tick = 0.f;
    actionState = ActionState::IDLE;
    if (pf::CapsuleCollider2D* capsule = capsuleCollider.Get()) capsule->SetEnabled(true);
}

void SDCharacter::SetCollider(pf::CapsuleCollider2D* capsule) {
    // A capsule that already stands is left alone. The offset of 135 is half the height of 270, so
    // the shape reaches from 0 to 270 above the avatar's origin.
    if (!capsule || capsule->Direction() != pf::CapsuleDirection2D::Horizontal) return;
    capsule->SetDirection(pf::CapsuleDirection2D::Vertical);
    capsule->SetOffset(pf::Vector2(0.f, 135.f));
    capsule->SetSize(pf::Vector2(146.f, 270.f));
}

void SDCharacter::SetSortingOrder(int order) {
    if (pf::SortingGroup* group = sortingGroup.Get()) group->SetSortingOrder(order);
}

void SDCharacter::SetTalkTrigger(bool on) {
    if (SDTalk* talk = talkCollider.Get()) talk->SetActive(on);
}

void SDCharacter::ClearBubble() {
    if (SDMessageBox* box = messageBox.Get()) box->Clear();
}

// ---------------------------------------------------------------- the frame

void SDCharacter::LateUpdate() {
    SDCharacterAnimation* a = anim.Get();
    if (!initialized || !a) return;
    switch (a->State()) {
    case SDState::LANDING_IDLE:
        // A rig at rest means the avatar stands on the floor, so furniture still noted is dropped.
        // ResetAll then turns FALLING into IDLE, and the check after it catches walking, held and
        // staying avatars, each starting its rest from tick 0.
        if (!p_interaction()->IsFloor()) BackToFloor();
        ResetAll();
        if (actionState != ActionState::IDLE) {
            tick = 0.f;
            actionState = ActionState::IDLE;
        }
        ProgressTick(SDCharacterConfig::Get().IDLE_SECONDS);
        break;
    case SDState::LANDING_SPECIAL:
        // INTERACTING is set here as well as for furniture, so that the first walking frame after
        // the motion takes the forced branch in Walk. No time is counted in this state; the rig
        // decides when it ends.
        if (actionState != ActionState::INTERACTING) {
            actionState = ActionState::INTERACTING;
            SetTalkTrigger(false);
        }
        ResetAll();
        break;
    case SDState::LANDING_WALK:
        ResetFalling();
        Walk();
        break;
    case SDState::PICKED_UP:
        // Done once per pick-up. The standing shape replaces a lying one, but the spot is kept: an
        // avatar lifted from a bed and let go over it falls back onto it.
        if (actionState != ActionState::PICKED) {
            ClearBubble();
            SetTalkTrigger(false);
            actionState = ActionState::PICKED;
            ResetWalkValues();
            tick = 0.f;
            DEFAULT_INTERACTION.SetCollider(capsuleCollider.Get());
            CharacterOffTalkingList(skinCode);
        }
        break;
    case SDState::FALLING:
        FallDown();
        break;
    case SDState::INTERACTING:
        // ResetAll has to run before the check. On the first frame after a landing actionState is
        // still FALLING, which lets ResetFalling switch the capsule back on; were INTERACTING set
        // first, ResetFalling would return early and the capsule would stay off.
        ResetAll();
        if (actionState != ActionState::INTERACTING) {
            tick = 0.f;
            actionState = ActionState::INTERACTING;
            SetTalkTrigger(false);
        }
        // A fresh draw every frame: the stay ends in the first frame whose
        // own draw is not above the time spent.
        ProgressTick(SDCharacterConfig::Get().RANDOM_INTERACTING_RANGE());
        break;
    }
    State_debugging = a->State();
}

void SDCharacter::ProgressTick(float limit) {
    tick += pf::Time::DeltaTime();
    if (tick < limit) return;
    // The place must be freed before Return, which forgets the spot; afterwards p_interaction
    // would name the floor and the furniture would keep its occupant. With a limit of 2, a tick of
    // 1.99 plus a frame of 0.02 ends the wait.
    p_interaction()->Remove(skinCode);
    Return();
}

void SDCharacter::Return() {
    if (isTalking) {
        isTalking = false;
        if (SDTalk* talk = talkCollider.Get()) talk->Reset();
        CharacterOffTalkingList(skinCode);
    }
    // Only a rest turns into a walk here. An avatar leaving furniture keeps INTERACTING, which
    // Walk reads as the sign to force a new walk.
    if (actionState == ActionState::IDLE) actionState = ActionState::WALKING;
    if (SDInteraction* spot = p_interaction(); !spot->IsFloor()) {
        if (pf::CapsuleCollider2D* capsule = capsuleCollider.Get()) capsule->SetEnabled(true);
        // The spot is told that nobody hovers while it is still known. Then the avatar drops to
        // the floor's height but keeps its x, so it steps off just where the furniture stands.
        spot->OnColliderExit(skinCode);
        BackToFloor();
        DEFAULT_INTERACTION.SetCollider(capsuleCollider.Get());
        transform()->SetLocalPosition(pf::Vector3(transform()->LocalPosition().x, RESET_Y, 0.f));
    }
    // In this class only Return switches the talk area back on. Picking up, special motions, stays
    // and messages switch it off, so each of them has to lead here in the end.
    SetTalkTrigger(true);
    ClearBubble();
    tick = 0.f;
    Calculate({}, false);
}

void SDCharacter::Calculate(const std::vector<RoomWallState>& walls, bool forceWalk) {
    const SDCharacterConfigValues& config = SDCharacterConfig::Get();
    // The next direction follows from the present one, the walls touched and whether a walk is
    // forced; NONE means a rest. The tick is left alone, so callers that want a full new period
    // must zero it themselves.
    direction = DirectionExtension::Opposite(direction, walls, forceWalk);
    SDCharacterAnimation* a = anim.Get();
    if (direction != SDDirection::NONE) {
        random_speedX = config.RANDOM_SPEED_X();
        random_speedY = config.RANDOM_SPEED_Y();
        speed = config.GetRandomSpeed(random_speedX, random_speedY, DirectionExtension::vecterX(direction),
                                      DirectionExtension::vecterY(direction));
        random_second = config.RANDOM_MOVE_RANGE();
        if (a) a->Walk(speed);
        return;
    }
    random_speedX = 0.f;
    random_speedY = 0.f;
    speed = 1.f;
    if (!a) return;
    // The line may be spoken later, so the callback holds a handle and does nothing once the
    // avatar is gone.
    pf::Ref<SDCharacter> self(this);
    a->Idle(skinCode, GetCurrentPosX(), _effectType, interactDirection,
            [self](const std::string& text, bool isTalk) {
                if (self) self->ShowMessage(text, isTalk);
            });
}

void SDCharacter::Walk() {
    pf::Transform* t = transform();
    if (actionState == ActionState::INTERACTING) {
        // The first walking frame after a special motion or a stay: a new
        // walk, never a rest.
        actionState = ActionState::WALKING;
        Calculate({}, true);
    } else if (direction != SDDirection::NONE) {
        const pf::Vector3 at = t->LocalPosition();
        // A turn at a wall draws a new duration but keeps the time already walked. After 3 s of
        // walking, a new draw of 2.5 s is already over, so the same frame ends in Return.
        if (RoomWallExtension::IsEnter(at.x, at.y)) Calculate(RoomWallExtension::GetEnterWalls(at.x, at.y), false);
    }
    const float dx = static_cast<float>(DirectionExtension::vecterX(direction)) * random_speedX;
    const float dy = static_cast<float>(DirectionExtension::vecterY(direction)) * random_speedY;
    // The depth follows the height, so avatars lower in the room stand in front.
    t->SetLocalPosition(t->LocalPosition() + pf::Vector3(dx, dy, dy));
    // At rest the rotation and interactDirection stay as the last walk left them. They change
    // together: an identity rotation means RIGHT and any other LEFT.
    if (direction != SDDirection::NONE) {
        const pf::Quaternion facing = DirectionExtension::rotation(direction);
        if (!(facing == t->LocalRotation())) {
            t->SetLocalRotation(facing);
            interactDirection =
                facing == pf::Quaternion::identity ? InteractDirection::RIGHT : InteractDirection::LEFT;
        }
    }
    ProgressTick(random_second);
}

void SDCharacter::FallDown() {
    SDInteraction* spot = p_interaction();
    // The first falling frame takes the place on the spot. Enqueue is given the avatar and may
    // change what it stands on, so the spot is read again before its position is used.
    if (actionState != ActionState::FALLING) {
        ResetWalkValues();
        actionState = ActionState::FALLING;
        spot->Enqueue(this);
        spot = p_interaction();
    }
    // With the capsule off, a falling avatar sets off no furniture or talk areas. ResetFalling
    // switches it on again after the landing.
    if (pf::CapsuleCollider2D* capsule = capsuleCollider.Get()) capsule->SetEnabled(false);
    pf::Transform* t = transform();
    // On the floor the avatar falls straight down; over furniture its x jumps to the spot's.
    // Should the furniture vanish during the fall, p_interaction gives the floor in the next frame
    // and the avatar falls on to there.
    const float targetX = spot->IsFloor() ? t->LocalPosition().x : spot->InteractPosX();
    const float depth = spot->GetDepth(skinCode);
    if (isFalling) {
        // The scale starts at 1 and grows by the same amount each falling frame: with a step of
        // 0.1 it would be 1.1, then 1.2.
        fallingScale += SDCharacterConfig::Get().FALLING_SCALE;
        t->SetLocalPosition(pf::Vector3(targetX, t->LocalPosition().y, depth) +
                            SDCharacterConfig::Get().GetFallingVector(fallingScale));
    }
    // The first frame only sets isFalling, and movement starts in the next. An avatar let go at or
    // below the spot's height never falls: it lands in this same call and is lifted to that
    // height.
    if (t->LocalPosition().y > spot->InteractPosY()) {
        isFalling = true;
        return;
    }
    SetSortingOrder(spot->SortingOrder());
    // The last step may have gone past the target, so the landing sets the exact height.
    t->SetLocalPosition(pf::Vector3(targetX, spot->InteractPosY(), depth));
    if (SDCharacterAnimation* a = anim.Get()) a->PlayMotion(spot->Landing(), 1.f);
    spot->SetCollider(capsuleCollider.Get());
    direction = SDDirection::NONE;
    spot->OnColliderExit(skinCode);
    isFalling = false;
}

// ---------------------------------------------------------------- talks

void SDCharacter::StartTalk(std::int32_t partnerSkinCode) {
    // The wait starts over, so time already spent resting does not cut the talk short. The talk
    // ends through Return or ResetAvatar, which clear the flag and take the code off the list.
    tick = 0.f;
    isTalking = true;
    SDCharacterAnimation* a = anim.Get();
    if (!a) return;
    pf::Ref<SDCharacter> self(this);
    a->Talk(skinCode, partnerSkinCode, [self](const std::string& text, bool isTalk) {
        if (self) self->ShowMessage(text, isTalk);
    });
}

void SDCharacter::ShowMessage(const std::string& text, bool isTalk) {
    // While a line is shown the avatar cannot be drawn into a talk; Return clears the bubble and
    // opens the area again.
    SetTalkTrigger(false);
    if (SDMessageBox* box = messageBox.Get()) box->ShowMessage(text, transform(), isTalk);
}

// ---------------------------------------------------------------- the finger

void SDCharacter::OnPress() {
    SDCharacterAnimation* a = anim.Get();
    // Both states are checked because actionState trails the rig: the rig can already be falling
    // before LateUpdate has set FALLING. A falling avatar cannot be caught.
    if (!a || actionState == ActionState::FALLING || a->State() == SDState::FALLING) return;
    // The capsule must be on for the held avatar to meet furniture. Remove frees its place at
    // once, while the spot stays noted until the avatar leaves the furniture's area.
    if (pf::CapsuleCollider2D* capsule = capsuleCollider.Get()) capsule->SetEnabled(true);
    p_interaction()->Remove(skinCode);
    a->Pick();
}

void SDCharacter::OnRelease() {
    SDCharacterAnimation* a = anim.Get();
    // Only a held avatar is dropped.
    if (!a || a->State() != SDState::PICKED_UP) return;
    SDInteraction* spot = p_interaction();
    spot->OnColliderExit(skinCode);
    // The spot picks the motion: a bed gives "sleep_falling", a plain piece "falling". The place
    // in its queue is taken only in the first frame of FallDown.
    a->Release(p_interaction()->Falling());
}

void SDCharacter::OnTriggerStay2D(pf::Collider2D* other) {
    if (actionState != ActionState::PICKED) return;
    // The first spot touched is kept until its area is left, so touching a second piece does not
    // switch over. Each further contact just reports the hover again.
    if (SDInteraction* spot = p_interaction(); !spot->IsFloor()) {
        spot->OnColliderEnter(skinCode);
        return;
    }
    if (!other || !other->gameObject() || other->gameObject()->Tag() != INTERACTION_TAG) return;
    if (pf::Component* owner = SpotOwnerOf(other)) {
        SDInteraction* spot = dynamic_cast<SDInteraction*>(owner);
        SetInteraction(spot, owner);
        spot->OnColliderEnter(skinCode);
    }
}

void SDCharacter::OnTriggerExit2D(pf::Collider2D* other) {
    if (actionState != ActionState::PICKED) return;
    // Only leaving a furniture spot counts: the other avatars' talk areas
    // the held avatar passes over say nothing of the furniture.
    if (!other || !other->gameObject() || other->gameObject()->Tag() != INTERACTION_TAG) return;
    SDInteraction* spot = p_interaction();
    if (spot->IsFloor()) return;
    spot->OnColliderExit(skinCode);
    // Leaving any tagged area clears the spot. If the avatar is still over another piece, the next
    // OnTriggerStay2D takes that one up.
    BackToFloor();
}

// ---------------------------------------------------------------- the slot template

void SDCharacter::BuildSlot(pf::SceneObject& root) {
    pf::SceneObject* character = pf::CreateChild(root, "Character");
    auto* sprite = character->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(146, 270);
    character->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(146.f, 270.f, 0.f));
    auto* capsule = character->AddComponent<pf::CapsuleCollider2D>();
    capsule->SetIsTrigger(true);
    // The shape comes from a temporary floor object, so a new slot begins with the same standing
    // capsule that every reset gives.
    DefaultInteraction().SetCollider(capsule);
    // The body that lets the avatar's areas meet furniture and the other avatars.
    character->AddComponent<pf::Rigidbody2D>()->SetBodyType(pf::RigidbodyType2D::Kinematic);
    auto* group = character->AddComponent<pf::SortingGroup>();
    group->SetSortingOrder(DefaultInteraction::SORTING_ORDER);
    auto* drag = character->AddComponent<pf::ui::DragObject>();
    drag->target = pf::Ref<pf::Transform>(character->transform());
    pf::SceneObject* cloneRoot = pf::CreateChild(*character, "CloneRoot");

    pf::SceneObject* talk = pf::CreateChild(*character, "Talk");
    talk->SetTag(SDTalkManager::TALK_TAG);
    auto* area = talk->AddComponent<pf::BoxCollider2D>();
    area->SetIsTrigger(true);
    area->SetSize(pf::Vector2(SDTalk::AREA_WIDTH, SDTalk::AREA_HEIGHT));
    // Raised by half its height, the talk area begins at the avatar's origin and reaches upwards.
    area->SetOffset(pf::Vector2(0.f, SDTalk::AREA_HEIGHT / 2.f));
    auto* talkComponent = talk->AddComponent<SDTalk>();
    talkComponent->talkCollider = pf::Ref<pf::BoxCollider2D>(area);

    // The bubble sits beside "Character", not under it, so the avatar's turning does not mirror
    // the text; ShowMessage passes the transform to place it by.
    pf::SceneObject* bubble = pf::CreateChild(root, "MessageBox");
    SDMessageBox::BuildTemplate(*bubble);

    // Added last, when all the parts it refers to exist. The animation, trigger and widget stay
    // unset: Initialize finds the first in the rig, and Awake finds or adds the others.
    auto* avatar = character->AddComponent<SDCharacter>();
    avatar->dragObject = pf::Ref<pf::ui::DragObject>(drag);
    avatar->cloneRoot = pf::Ref<pf::SceneObject>(cloneRoot);
    avatar->sortingGroup = pf::Ref<pf::SortingGroup>(group);
    avatar->messageBox = pf::Ref<SDMessageBox>(bubble->GetComponent<SDMessageBox>());
    avatar->talkCollider = pf::Ref<SDTalk>(talkComponent);
    avatar->capsuleCollider = pf::Ref<pf::CapsuleCollider2D>(capsule);
}

void SDCharacter::RegisterType() {
    // These methods can be looked up by their text names, so renaming one here breaks whatever
    // calls it by name.
    pf::TypeRegistry::Register<SDCharacter>("SDCharacter")
        .Method("OnPress", &SDCharacter::OnPress)
        .Method("OnRelease", &SDCharacter::OnRelease)
        .Method("Return", &SDCharacter::Return);
}
