/*
 * Shows a mastery grade as a main sprite and an optional second mark, and plays a rank-up when the
 * grade rises. UpdateRank compares the new values with the stored ones, stores them, then sets the
 * sprites; the rise flag it works out decides whether the animators and the particle burst play.
 * Awake finds the parts by child name, so the names in the template builders and in Awake have to
 * match. A part that is not found stays an empty Ref and is skipped.
 */
#include "battle/session/hud/MasteryUI.h"

#include <string>

#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"

namespace {

using G = VeteranGrade;

template <class T>
pf::Ref<T> ComponentAt(pf::Transform* root, const char* path) {
    pf::Transform* at = root->Find(path);
    return at ? pf::Ref<T>(at->gameObject()->GetComponent<T>()) : pf::Ref<T>();
}

// A badge mark's animation: resting, and the rank-up that returns to rest.
pf::AnimatorController* RankController() {
    // One controller serves the marks of all badges. The cache is a Ref, so it reads as empty once
    // the engine has destroyed the controller, and the next call builds a new one.
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("MasteryRank");
        auto& layer = controller->Layer(0);
        layer.AddState("stay", pf::AnimationClip::Create("MasteryRank_Stay", 1.f)).defaultState = true;
        layer.AddState(MasteryUI::RANK_UP_CLIP_NAME, pf::AnimationClip::Create("MasteryRank_Rank", 0.5f));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

bool HasSubRank(G grade) {
    switch (grade) {
    case G::E_PLUS: case G::D_PLUS: case G::C_PLUS: case G::B_PLUS: case G::A_PLUS: case G::SS: return true;
    default: return false;
    }
}

// The comparisons rely on the enum's order. Of the grades that have a second mark, C_PLUS falls
// below B and gets iron, B_PLUS bronze, A_PLUS silver, and SS passes every test and stays white,
// which leaves the sprite untinted.
pf::Color SubRankColour(G grade) {
    if (grade < G::B) return pf::Color::FromColor32(MasteryUI::IRON_COLOR);
    if (grade <= G::B_PLUS) return pf::Color::FromColor32(MasteryUI::BRONZE_COLOR);
    if (grade <= G::A_PLUS) return pf::Color::FromColor32(MasteryUI::SILVER_COLOR);
    return {1.f, 1.f, 1.f, 1.f};
}

} // namespace

// --- MasteryEffect ---

void MasteryEffect::BuildTemplate(pf::SceneObject& root) {
    for (const char* tier : {"bronze", "silver", "gold", "gray"})
        pf::CreateChild(root, tier)->AddComponent<pf::ParticleSystem>()->Main().playOnAwake = false;
    root.AddComponent<MasteryEffect>();
}

void MasteryEffect::Awake() {
    pf::Transform* root = transform();
    bronze = ComponentAt<pf::ParticleSystem>(root, "bronze");
    silver = ComponentAt<pf::ParticleSystem>(root, "silver");
    gold = ComponentAt<pf::ParticleSystem>(root, "gold");
    gray = ComponentAt<pf::ParticleSystem>(root, "gray");
}

void MasteryEffect::OnDestroy() {
    for (const auto* system : {&bronze, &silver, &gold, &gray})
        if (*system) (*system)->Clear();
}

void MasteryEffect::PlayEffect(VeteranGrade grade) {
    // The limits are tested from the lowest up, so each tier begins just above the one before: A
    // is past B_PLUS but not past A_PLUS and gives silver.
    const pf::Ref<pf::ParticleSystem>& system = grade <= G::C_PLUS   ? gray
                                                : grade <= G::B_PLUS ? bronze
                                                : grade <= G::A_PLUS ? silver
                                                                     : gold;
    if (system) system->Play();
}

// --- MasteryUI ---

void MasteryUI::BuildTemplate(pf::SceneObject& root, bool useEffect) {
    for (const char* mark : {"Spr_MainRank", "Spr_SubRank"}) {
        pf::SceneObject* child = pf::CreateChild(root, mark, pf::TemplateRoot::UI);
        child->AddComponent<pf::ui::Sprite>();
        child->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(RankController());
    }
    MasteryEffect::BuildTemplate(*pf::CreateChild(root, "MasteryEffect"));
    root.AddComponent<MasteryUI>()->SetUseEffect(useEffect);
}

void MasteryUI::Awake() {
    pf::Transform* root = transform();
    mainRank_ = ComponentAt<pf::ui::Sprite>(root, "Spr_MainRank");
    subRank_ = ComponentAt<pf::ui::Sprite>(root, "Spr_SubRank");
    mainAnim_ = ComponentAt<pf::Animator>(root, "Spr_MainRank");
    subAnim_ = ComponentAt<pf::Animator>(root, "Spr_SubRank");
    effect_ = pf::Ref<MasteryEffect>(GetComponentInChildren<MasteryEffect>(true));
    currentGrade_ = G::NONE;
    // Applies the stored flag again, because SetUseEffect can have run before effect_ was found
    // and then only stored the value.
    SetUseEffect(useEffect_);
}

void MasteryUI::SetUseEffect(bool on) {
    useEffect_ = on;
    if (effect_) effect_->gameObject()->SetActive(on);
}

void MasteryUI::PlayRankUp(const pf::Ref<pf::Animator>& animator) const {
    if (isNewRankUp_ && useEffect_ && animator && animator->RuntimeAnimatorController())
        animator->Play(RANK_UP_CLIP_NAME);
}

void MasteryUI::UpdateRank(const CharacterMasteryRankData& rank, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                           std::int64_t userNumber) {
    UpdateRank(rank.grade, weaponType, userNumber);
}

void MasteryUI::UpdateRank(VeteranGrade grade, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, std::int64_t userNumber) {
    // This has to come before the three assignments below, which overwrite what it compares. With
    // the same user and weapon type, going from B to B_PLUS is a rise; repeating B_PLUS is not,
    // and neither is a higher grade that comes with another weapon type.
    isNewRankUp_ = userNumber == userNumber_ && currentGrade_ < grade && weaponType == currentWeaponType_;
    userNumber_ = userNumber;
    currentGrade_ = grade;
    currentWeaponType_ = weaponType;

    if (mainRank_) mainRank_->SetSpriteName(VeteranGradeExtension::GetMainRankSprName(grade));
    PlayRankUp(mainAnim_);

    if (subRank_) {
        if (HasSubRank(grade)) {
            subRank_->SetSpriteName(VeteranGradeExtension::GetSubRankSprName(grade));
            const bool s = grade == G::SS;
            subRank_->transform()->SetLocalPosition(s ? SUB_RANK_S_POSITION : SUB_RANK_PLUS_POSITION);
            subRank_->SetDimensions(s ? SUB_RANK_S_WIDTH : SUB_RANK_PLUS_WIDTH, s ? SUB_RANK_S_HEIGHT : SUB_RANK_PLUS_HEIGHT);
            subRank_->SetColor(SubRankColour(grade));
            // The branch below hides the mark through its alpha and leaves the object active, so a
            // grade with a second mark has to make it opaque again.
            subRank_->SetAlpha(1.f);
            PlayRankUp(subAnim_);
        } else {
            subRank_->SetAlpha(0.f);
        }
    }
    // SS moves the main letter 8 units left to make room for the second one; every other grade
    // puts it back to zero, since the same badge may have shown SS before.
    if (mainRank_) mainRank_->transform()->SetLocalPosition(grade == G::SS ? MAIN_RANK_POSITION : pf::Vector3{});

    if (isNewRankUp_ && useEffect_ && effect_) effect_->PlayEffect(grade);
}
