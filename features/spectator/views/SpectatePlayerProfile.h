#pragma once
// The profile box of the followed player in the detail view: nickname,
// stance, level, offence and defence, the health and stamina bars
// (SpectatePlayerLifeBar) and the weapon-mastery box (MasteryBox).
//
// Decided: a bar whose maximum is 0 or less (an unknown or empty maximum)
// reads empty rather than as no number.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

enum class VeteranGrade : std::int32_t;
namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
}
namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
} // namespace pf::ui
class MasteryUI;

class SpectatePlayerLifeBar : public pf::ScriptBehaviour {
public:
    // The bar on `root` (its own sprite is the fill) with the label
    // "Label_Point", then this component.
    static void BuildTemplate(pf::SceneObject& root);
    // "{current} / {max}" with both truncated; the bar at current / max.
    void UpdateBar(float current, float max);

    pf::Ref<pf::ui::ProgressBar> bar;
    pf::Ref<pf::ui::Label> point;

protected:
    void Awake() override;
};

class MasteryBox : public pf::ScriptBehaviour {
public:
    // "ExpBar", "MasteryIcon" and the rank widget "Rank" under `root`.
    static void BuildTemplate(pf::SceneObject& root);
    // `point` is the player's familiarity with the weapon type.
    void UpdateMastery(VeteranGrade grade, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float point,
                       std::int64_t userNumber);

    pf::Ref<pf::ui::ProgressBar> expBar;
    pf::Ref<pf::ui::Sprite> masteryIcon;
    pf::Ref<MasteryUI> rankUI;

protected:
    void Awake() override;
};

class SpectatePlayerProfile : public pf::ScriptBehaviour {
public:
    // "Stance", "Nickname", "Level", "Offence", "Defence", "ExpBar", "HpBar",
    // "StBar" and "MasteryBox" under `root`, then this component.
    static void BuildTemplate(pf::SceneObject& root);
    // Redraws from the followed player; keeps the last content without one.
    void UpdateStat();

    pf::Ref<pf::ui::Sprite> stanceMark;
    pf::Ref<pf::ui::Label> nicknameLabel;
    pf::Ref<pf::ui::Label> levelLabel;
    pf::Ref<pf::ui::Label> offenceLabel;
    pf::Ref<pf::ui::Label> defenceLabel;
    pf::Ref<pf::ui::ProgressBar> expBar;
    pf::Ref<SpectatePlayerLifeBar> hpBar;
    pf::Ref<SpectatePlayerLifeBar> stBar;
    pf::Ref<MasteryBox> masteryBox;

protected:
    void Awake() override;
};
