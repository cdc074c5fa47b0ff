#pragma once
// The weapon mastery grade badge: the grade's letter sprite, for the plus
// grades and SS a second mark beside it, and when the grade rises for the
// same survivor and weapon kind a "rank" animation and a particle burst of
// the grade's tier. The HUD shows the equipped kind's grade here with user
// number 0 (the local player), so every rise there plays the rank-up.
#include <array>
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

struct CharacterMasteryRankData;
enum class VeteranGrade : std::int32_t;
namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
} // namespace Duskwarden::Model
namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Sprite;
} // namespace pf::ui

// The badge's particle bursts, one per tier; cleared when the object goes.
class MasteryEffect : public pf::ScriptBehaviour {
public:
    // Children "bronze", "silver", "gold" and "gray", each a particle system.
    static void BuildTemplate(pf::SceneObject& root);
    void Awake() override;
    void OnDestroy() override;
    // Gray up to C+, bronze for B and B+, silver for A and A+, gold for S and SS.
    void PlayEffect(VeteranGrade grade);

    pf::Ref<pf::ParticleSystem> bronze, silver, gold, gray;
};

class MasteryUI : public pf::ScriptBehaviour {
public:
    static constexpr pf::Vector3 MAIN_RANK_POSITION{-8.f, 0.f, 0.f};
    static constexpr pf::Vector3 SUB_RANK_PLUS_POSITION{23.f, 11.f, 0.f};
    static constexpr int SUB_RANK_PLUS_WIDTH = 23, SUB_RANK_PLUS_HEIGHT = 25;
    static constexpr pf::Vector3 SUB_RANK_S_POSITION{11.f, 0.f, 0.f};
    static constexpr int SUB_RANK_S_WIDTH = 34, SUB_RANK_S_HEIGHT = 42;
    static constexpr pf::Color32 IRON_COLOR{197, 189, 174, 255};
    static constexpr pf::Color32 BRONZE_COLOR{237, 190, 146, 255};
    static constexpr pf::Color32 SILVER_COLOR{186, 206, 227, 255};
    static constexpr const char* RANK_UP_CLIP_NAME = "rank";

    // Children "Spr_MainRank" and "Spr_SubRank" (sprites with animators
    // that know the "rank" state) and the effect "MasteryEffect".
    static void BuildTemplate(pf::SceneObject& root, bool useEffect);

    void Awake() override;
    void UpdateRank(VeteranGrade grade, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, std::int64_t userNumber);
    void UpdateRank(const CharacterMasteryRankData& rank, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                    std::int64_t userNumber);
    // Whether rises play the animation and the particles; off hides the effect.
    void SetUseEffect(bool on);

    VeteranGrade p_grade() const { return currentGrade_; }
    Duskwarden::Model::ZuE_WEAPON_TYPE p_weaponType() const { return currentWeaponType_; }
    std::int64_t p_userNumber() const { return userNumber_; }
    bool p_isNewRankUp() const { return isNewRankUp_; }
    pf::ui::Sprite* p_mainRank() const { return mainRank_.Get(); }
    pf::ui::Sprite* p_subRank() const { return subRank_.Get(); }
    MasteryEffect* p_effect() const { return effect_.Get(); }

private:
    void PlayRankUp(const pf::Ref<pf::Animator>& animator) const;

    bool useEffect_ = false;
    pf::Ref<pf::ui::Sprite> mainRank_, subRank_;
    pf::Ref<pf::Animator> mainAnim_, subAnim_;
    pf::Ref<MasteryEffect> effect_;
    VeteranGrade currentGrade_{};
    Duskwarden::Model::ZuE_WEAPON_TYPE currentWeaponType_{};
    bool isNewRankUp_ = false;
    std::int64_t userNumber_ = 0;
};
