/*
 * Drives the two figures of a spectated fight: their animation, voice, skin, damage number, weapon
 * impact and captions. StartState records a state's name and end callback and has the picture play
 * it; Update watches the animator, runs the callback when that state has played through and then
 * starts "Return". Damage goes through the action panel to its mark, whose callback starts the
 * impact routine. The followed player and the other party share this base and differ in their
 * panel, their attack trigger and the side they pass to StartState. Parts are looked up on first
 * use.
 */
#include "features/spectator/views/PlayerRenderer.h"

#include <utility>

#include "battle/presentation/IngameSkinRenderer.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/ActionResultEnums.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/DamageMark.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/studio/OvikSprite.h"

using Duskwarden::Model::CastingType;
using Duskwarden::Model::CastingTypeExtension;
using Duskwarden::Model::Trigger;
using Duskwarden::Model::TriggerExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

// Gives an empty reference when the path is not found or its object lacks the component, so
// callers check the reference and a partial tree does not fail.
template <class T>
pf::Ref<T> PlayerRendererPart(pf::Component& owner, const char* path) {
    pf::Transform* found = owner.transform()->Find(path);
    return pf::Ref<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

// The figure's states, each a clip of its own; the stage's scenes name them.
pf::AnimatorController* PlayerRendererController() {
    auto* controller = pf::AnimatorController::Create("SpectatePlayerRenderer");
    controller->Layer(0).AddState("Reset", pf::AnimationClip::Create("Reset", 0.f)).defaultState = true;
    for (const char* state : {"Encounter", "Attack", "Damage", "Return", "Exit", "Chase", "Live2D_Attack",
                              "Live2D_Damage"})
        controller->Layer(0).AddState(state, pf::AnimationClip::Create(state, PlayerRenderer::STATE_SECONDS));
    // SetOnly matches its id against these names, so an id that is not in the list turns them off
    // together.
    for (const char* parameter : {"anyone", "me", "me_live2d", "enemy", "enemy_live2d"})
        controller->AddParameter(parameter, pf::AnimatorControllerParameterType::Bool);
    return controller;
}

} // namespace

// --- action panels ---

void PlayerActionUI::FindParts() {
    if (partsFound_) return;
    // Set before the lookup, so a missing mark is not searched for again on later calls.
    partsFound_ = true;
    damageMark = PlayerRendererPart<DamageMark>(*this, "DamageMark");
}

void PlayerActionUI::SetDamage(int damage, bool guard, bool critical, std::function<void()> callback) {
    FindParts();
    if (DamageMark* mark = damageMark.Get()) mark->SetDamage(damage, guard, critical, std::move(callback));
}

void PlayerActionUI::Reset() {
    FindParts();
    if (DamageMark* mark = damageMark.Get()) mark->Clear();
}

void TargetPlayerActionUI::FindParts() {
    // The flag is read before the base runs, because the base sets it. Calling the base first
    // would make this check succeed at once and leave the message box unfound. The other derived
    // FindParts methods depend on the same order.
    if (partsFound_) return;
    PlayerActionUI::FindParts();
    messageBox = PlayerRendererPart<PlayerMessageBox>(*this, "MessageBox");
}

// Also closes the caption, which otherwise stays until its own timer ends.
void TargetPlayerActionUI::Reset() {
    PlayerActionUI::Reset();
    CloseMessageBox();
}

void TargetPlayerActionUI::CloseMessageBox() {
    FindParts();
    if (PlayerMessageBox* box = messageBox.Get()) box->Close();
}

void TargetPlayerActionUI::ShowUI(const std::string& message, const std::any& resource) {
    FindParts();
    if (PlayerMessageBox* box = messageBox.Get()) box->Show(message, resource);
}

void TargetPlayerActionUI::ShowUI(MessageBoxBarColor color, const std::string& message, const std::any& sprite,
                                  float duration) {
    FindParts();
    PlayerMessageBox* box = messageBox.Get();
    if (!box) return;
    // A duration of 0 or less has nothing to fill a bar over, so the plain form is used with its
    // default duration and the colour is dropped.
    if (duration > 0) box->Show(message, sprite, color, duration);
    else box->Show(message, sprite);
}

void EnemyPlayerActionUI::FindParts() {
    if (partsFound_) return;
    PlayerActionUI::FindParts();
    nameWidget = PlayerRendererPart<pf::ui::Widget>(*this, "Name");
    nameLabel = PlayerRendererPart<pf::ui::Label>(*this, "Name/Label");
}

void EnemyPlayerActionUI::Reset() {
    PlayerActionUI::Reset();
    // Hides the name by alpha and keeps its text; ShowName sets both again.
    if (pf::ui::Widget* widget = nameWidget.Get()) widget->SetAlpha(0.f);
}

void EnemyPlayerActionUI::ShowName(const std::string& name) {
    FindParts();
    if (pf::ui::Widget* widget = nameWidget.Get()) widget->SetAlpha(1.f);
    if (pf::ui::Label* label = nameLabel.Get()) label->SetText(name);
}

// --- PlayerRenderer ---

void PlayerRenderer::BuildTemplate(pf::SceneObject& root, Side side) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // Builds the object names that the FindParts methods search for: "Skin", "Fx_0" onwards and
    // "ActionPanel" under the root, and the mark, message box or name under the panel. A name
    // changed here has to change there too.
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(PlayerRendererController());
    IngameSkinRenderer::BuildFightPicture(*CreateChild(root, "Skin", TemplateRoot::UI));
    for (int i = 0; i < FX_COUNT; ++i) {
        // Made hidden so that the impact does not play at its first show.
        pf::SceneObject* impact = CreateChild(root, pf::Format("Fx_{0}", i), TemplateRoot::UI);
        impact->SetActive(false);
        impact->AddComponent<pf::ParticleSystem>()->Main().playOnAwake = false;
        impact->SetActive(true);
    }
    pf::SceneObject* panel = CreateChild(root, "ActionPanel", TemplateRoot::UI);
    DamageMark::BuildTemplate(*CreateChild(*panel, "DamageMark", TemplateRoot::UI));
    // The side picks a matching pair of panel and renderer. They must agree, because each renderer
    // casts its panel to its own side's type and ignores one that does not fit.
    if (side == Side::Target) {
        PlayerMessageBox::BuildTemplate(*CreateChild(*panel, "MessageBox", TemplateRoot::UI));
        panel->AddComponent<TargetPlayerActionUI>();
        root.AddComponent<TargetPlayerRenderer>();
    } else {
        pf::SceneObject* name = CreateChild(*panel, "Name", TemplateRoot::UI);
        CreateChild(*name, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        // The name starts transparent and appears with the first ShowName.
        name->AddComponent<pf::ui::Widget>()->SetAlpha(0.f);
        panel->AddComponent<EnemyPlayerActionUI>();
        root.AddComponent<EnemyPlayerRenderer>();
    }
}

void PlayerRenderer::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    animator = pf::Ref<pf::Animator>(gameObject()->GetComponent<pf::Animator>());
    skinRenderer = PlayerRendererPart<IngameSkinRenderer>(*this, "Skin");
    for (int i = 0; i < FX_COUNT; ++i)
        fx[static_cast<std::size_t>(i)] = PlayerRendererPart<pf::ParticleSystem>(*this, pf::Format("Fx_{0}", i).c_str());
}

// Sets the parameter named by the id to true and the other bool parameters to false, so two
// reactions cannot be on together. "enemy" turns "me" and "anyone" off; an empty id turns them all
// off. Parameters of other types are left alone.
void PlayerRenderer::SetOnly(const std::string& id) {
    FindParts();
    pf::Animator* live = animator.Get();
    if (!live) return;
    for (const pf::AnimatorControllerParameter& parameter : live->Parameters())
        if (parameter.type == pf::AnimatorControllerParameterType::Bool)
            live->SetBool(parameter.name, !id.empty() && parameter.name == id);
}

void PlayerRenderer::SetTrigger(Trigger trigger) {
    FindParts();
    const IngameSkinRenderer* picture = skinRenderer.Get();
    // The picture's render type, numbered as the record's.
    const auto renderType = static_cast<Duskwarden::Model::SkinRenderType>(
        static_cast<int>(picture ? picture->RenderType() : SkinRenderType::TEXTURE));
    SetOnly(TriggerExtension::GetID(trigger, renderType));
}

// Records the state before playing it, since Update compares the animator with the recorded name.
// A callback still waiting from an earlier state is replaced without being called, so a caller
// that must hear of the end should not start another state first.
void PlayerRenderer::StartState(bool isTarget, const std::string& anim, EndCallback callback) {
    FindParts();
    _aniName = anim;
    _endCallback = std::move(callback);
    isAttack = anim == "Attack";
    // The function given to the picture holds a reference to the animator, not this renderer, so a
    // call after the animator is gone does nothing. It also skips a hidden animator.
    pf::Ref<pf::Animator> machine = animator;
    const auto play = [machine](const std::string& name) {
        pf::Animator* live = machine.Get();
        if (live && live->gameObject()->ActiveInHierarchy()) live->Play(name);
    };
    // The picture receives the play function and passes it the state's name; without a picture the
    // requested state is played directly.
    if (IngameSkinRenderer* picture = skinRenderer.Get()) picture->SpectatorMode_Play(isTarget, anim, play);
    else play(anim);
}

void PlayerRenderer::Play(bool isMonster, std::int64_t code, const std::string& anim, EndCallback callback) {
    StartState(true, anim, std::move(callback));
    PlaySound(isMonster, code, anim);
}

void PlayerRenderer::Play(const std::string& anim, EndCallback callback) { StartState(true, anim, std::move(callback)); }

// Meeting, attacking and being hit have a sound; other states, such as "Return" or "Exit", leave
// here silently.
void PlayerRenderer::PlaySound(bool isMonster, std::int64_t code, const std::string& anim) {
    ZuE_CHARACTER_SITUATION situation;
    if (anim == "Encounter") situation = ZuE_CHARACTER_SITUATION::MEET;
    else if (anim == "Attack") situation = ZuE_CHARACTER_SITUATION::ATTACK;
    else if (anim == "Damage") situation = ZuE_CHARACTER_SITUATION::HIT;
    else return;
    // The code has two meanings: for an animal it is the number given to the monster sounds, with
    // 0 meaning no sound, and for a person it is the key to the spectator's player information. A
    // person not found there stays silent.
    if (isMonster) {
        if (code != 0) ZuSoundManager::Instance().PlayMonsterSound(static_cast<int>(code), situation, false);
        return;
    }
    Spectator* spectator = Spectator::inst();
    const SpectatorPlayerInformation* player = spectator ? spectator->context().GetPlayerInfo(code) : nullptr;
    if (player)
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player->characterClass, situation,
                                             player->voiceName, false);
}

void PlayerRenderer::Reset() {
    // An empty name means no state was started since the last reset, so there is nothing to rewind
    // and the action panel is left alone too.
    if (_aniName.empty()) return;
    // The routine is started for a visible figure; its panel is cleared at once, without waiting
    // for the routine's frame.
    if (gameObject()->ActiveInHierarchy()) StartRoutine(ResetRoutine(), "ResetRoutine");
    else _aniName.clear(); // a hidden figure starts over at rest when shown
    if (PlayerActionUI* panel = actionUI.Get()) panel->Reset();
}

pf::Routine PlayerRenderer::ResetRoutine() {
    co_await pf::NextFrame{};
    if (pf::Animator* live = animator.Get()) live->Play("Reset");
    // The name is cleared once the animator has been sent to rest, after which Update has nothing
    // to watch.
    _aniName.clear();
}

void PlayerRenderer::SetSkin(int skinType, bool live2D, bool isDead) {
    FindParts();
    IngameSkinRenderer* picture = skinRenderer.Get();
    if (!picture) return;
    // The skin is set before the grey, so that the grey applies to the new picture.
    picture->SetSkin(skinType, live2D, false, true);
    // A living player's skin gets no grey call here; to take grey away from a picture, use
    // GrayScale with false.
    if (isDead) picture->GrayScale(isDead, 1);
}

void PlayerRenderer::SetMonsterSkin(int monsterClass) {
    FindParts();
    if (IngameSkinRenderer* picture = skinRenderer.Get()) picture->SetMonsterSkin(monsterClass);
}

// A maximum of 0 reads as no health rather than a ratio that is no number.
void PlayerRenderer::UpdateHealthStatus(float hp, float maxHp) {
    FindParts();
    // The picture takes a ratio: 30 of 120 health gives 0.25.
    if (IngameSkinRenderer* picture = skinRenderer.Get()) picture->UpdateHealthStatus(maxHp > 0 ? hp / maxHp : 0.f);
}

void PlayerRenderer::GrayScale(bool isDead) {
    FindParts();
    if (IngameSkinRenderer* picture = skinRenderer.Get()) picture->GrayScale(isDead, 1);
}

// The result is the number in the impact's object name, so BLADE plays "Fx_2", and it must stay
// below FX_COUNT because it indexes the fx array unchecked. Weapon types without a case share 4. A
// new type needs a case here and in FxSound, or its impact and sound fall back to the defaults.
int PlayerRenderer::FxIndex(WeaponType weaponType) {
    switch (weaponType) {
    case ZuE_WEAPON_TYPE::BLADE: return 2;
    case ZuE_WEAPON_TYPE::BOW: return 1;
    case ZuE_WEAPON_TYPE::BLUNT: return 0;
    case ZuE_WEAPON_TYPE::GUN: return 3;
    case ZuE_WEAPON_TYPE::STAB: return 5;
    case ZuE_WEAPON_TYPE::THROW: return 6;
    default: return 4;
    }
}

ZuE_SOUND_FX_TYPE PlayerRenderer::FxSound(WeaponType weaponType) {
    switch (weaponType) {
    case ZuE_WEAPON_TYPE::BLADE: return ZuE_SOUND_FX_TYPE::WEAPON_BLADE;
    case ZuE_WEAPON_TYPE::BOW: return ZuE_SOUND_FX_TYPE::WEAPON_BOW;
    case ZuE_WEAPON_TYPE::BLUNT: return ZuE_SOUND_FX_TYPE::WEAPON_BLUNT;
    case ZuE_WEAPON_TYPE::GUN: return ZuE_SOUND_FX_TYPE::WEAPON_GUN;
    case ZuE_WEAPON_TYPE::STAB: return ZuE_SOUND_FX_TYPE::WEAPON_PIERCE;
    case ZuE_WEAPON_TYPE::THROW: return ZuE_SOUND_FX_TYPE::WEAPON_THROW;
    default: return ZuE_SOUND_FX_TYPE::WEAPON_PUNCH;
    }
}

void PlayerRenderer::SetDamage(int damage, bool critical, bool guard, WeaponType weaponType, bool ignore) {
    FindParts();
    PlayerActionUI* panel = actionUI.Get();
    if (!panel) return;
    // The mark calls back after its reveal wait, when the figure may be gone or hidden; the
    // callback checks both before starting a routine.
    pf::Ref<PlayerRenderer> self(this);
    // The panel takes guard before critical, the reverse of this method's order. Both are bools,
    // so a mix-up would compile and show the wrong mark. With ignore set the number still appears,
    // but no impact or sound follows.
    panel->SetDamage(damage, guard, critical, [self, weaponType, ignore] {
        PlayerRenderer* live = self.Get();
        if (live && !ignore && live->gameObject()->ActiveInHierarchy())
            live->StartRoutine(live->ImpactRoutine(weaponType), "ImpactRoutine");
    });
}

pf::Routine PlayerRenderer::ImpactRoutine(WeaponType weaponType) {
    // This wait adds to the mark's 0.1 s, so the impact comes after the number is revealed. A
    // missing particle system skips the effect but not the sound.
    co_await pf::WaitForSeconds(IMPACT_WAIT_SECONDS);
    if (pf::ParticleSystem* impact = fx[static_cast<std::size_t>(FxIndex(weaponType))].Get()) impact->Play();
    ZuSoundManager::Instance().PlayFx(FxSound(weaponType));
}

void PlayerRenderer::Update() {
    // States started without a callback, "Return" among them, are not watched and simply play out.
    if (_aniName.empty() || !_endCallback) return;
    pf::Animator* live = animator.Get();
    if (!live) return;
    const pf::AnimatorStateInfo state = live->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 means the clip has run through once. The name is checked as well,
    // because the animator may still report the previous state, whose time could already be past 1
    // and would end the new one early.
    if (!state.IsName(_aniName) || state.normalizedTime < 1.f) return;
    // The callback is moved out and the fields are cleared before it runs, so the ended state is
    // no longer pending while the callback works and cannot be reported twice.
    EndCallback callback = std::move(_endCallback);
    _endCallback = nullptr;
    _aniName.clear();
    callback();
    Play("Return", nullptr);
}

// --- TargetPlayerRenderer ---

void TargetPlayerRenderer::FindParts() {
    if (partsFound_) return;
    PlayerRenderer::FindParts();
    // The base leaves the panel to the derived class. It is stored by its base type, so the shared
    // damage and reset code can use it for both sides.
    actionUI = PlayerRendererPart<PlayerActionUI>(*this, "ActionPanel");
}

// Gives null when the panel is missing or belongs to the other side, so the caption methods then
// do nothing.
TargetPlayerActionUI* TargetPlayerRenderer::targetActionUI() const {
    return dynamic_cast<TargetPlayerActionUI*>(actionUI.Get());
}

// The followed player's figure answers the other's attack on its texture
// parameter whatever it shows.
void TargetPlayerRenderer::SetTrigger(Trigger trigger) {
    if (trigger == Trigger::ENEMY_COUNTER) SetOnly("enemy");
    else PlayerRenderer::SetTrigger(trigger);
}

void TargetPlayerRenderer::ShowMessageBox(int type) {
    FindParts();
    const auto kind = static_cast<CastingType>(type);
    // A kind without an icon shows an empty sprite, not a missing name of the atlas.
    const std::string icon = CastingTypeExtension::GetIconSprite(kind);
    ShowMessageBox(OvikSprite(icon.empty() ? nullptr : spectator_views::LoadKitAtlas("IngameUI_2nd"), icon),
                   CastingTypeExtension::GetTitle(kind));
}

void TargetPlayerRenderer::ShowMessageBox(const std::any& image, const std::string& text) {
    FindParts();
    if (TargetPlayerActionUI* panel = targetActionUI()) panel->ShowUI(text, image);
}

void TargetPlayerRenderer::CloseMessageBox() {
    FindParts();
    if (TargetPlayerActionUI* panel = targetActionUI()) panel->CloseMessageBox();
}

// --- EnemyPlayerRenderer ---

void EnemyPlayerRenderer::FindParts() {
    if (partsFound_) return;
    PlayerRenderer::FindParts();
    actionUI = PlayerRendererPart<PlayerActionUI>(*this, "ActionPanel");
}

// Gives null for a missing panel or one of another type, in which case SetName shows nothing.
EnemyPlayerActionUI* EnemyPlayerRenderer::enemyActionUI() const {
    return dynamic_cast<EnemyPlayerActionUI*>(actionUI.Get());
}

// The other party's figure answers the followed player's attack on its
// texture parameter whatever it shows.
void EnemyPlayerRenderer::SetTrigger(Trigger trigger) {
    if (trigger == Trigger::TARGET_COUNTER) SetOnly("me");
    else PlayerRenderer::SetTrigger(trigger);
}

void EnemyPlayerRenderer::Play(bool isMonster, std::int64_t code, const std::string& anim, EndCallback callback) {
    // Passing false tells the picture that this is not the followed player's figure; the base
    // passes true. Sounds are chosen the same way for both sides.
    StartState(false, anim, std::move(callback));
    PlaySound(isMonster, code, anim);
}

void EnemyPlayerRenderer::Play(const std::string& anim, EndCallback callback) {
    StartState(false, anim, std::move(callback));
}

void EnemyPlayerRenderer::SetName(const std::string& name) {
    FindParts();
    if (EnemyPlayerActionUI* panel = enemyActionUI()) panel->ShowName(name);
}
