#pragma once
// One weapon-mastery row of the character detail screen's stat panels (also
// shown by the expedition unit popup): the icon of the weapon or mastery
// kind and the name of the rank reached in it.
//
// Decided: a weapon whose familiarity reaches no rank of the battle table
// shows the table's empty rank (its name "NONE") rather than nothing, so the
// row never keeps the text of the unit it showed before. Without the
// expedition's names (no player of dw::CharacterPvEMasteryNames) an
// expedition row shows empty texts.
#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

// A character's familiarity with one weapon kind.
struct GradeInfo {
    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    float baseValue = 0;
    float additionalValue = 0; // carried for the caller; the row does not show it
};

struct PvEGradeInfo {
    PvEGradeInfo() = default;
    PvEGradeInfo(Duskwarden::PvE::ZuE_MASTERY_TYPE type, Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE rank)
        : masteryType(type), masteryRankType(rank) {}

    Duskwarden::PvE::ZuE_MASTERY_TYPE masteryType = Duskwarden::PvE::ZuE_MASTERY_TYPE::NONE;
    Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE masteryRankType = Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::NONE;
};

class ZuUIL_CharacterDetail_Mastery_Item : public pf::ScriptBehaviour {
public:
    // "Sprite_Icon" and "Label_Grade" under the row.
    static void BuildTemplate(pf::SceneObject& root);

    // The weapon's icon and the rank its familiarity reaches; the Random
    // weapon always reads D+.
    void SetData(const GradeInfo& info);
    void SetData(const PvEGradeInfo& info);

    const PvEGradeInfo& p_info() const { return _info; }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }
    pf::ui::Label* p_gradeLabel() const { return _gradeLabel.Get(); }

private:
    void Find();

    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _gradeLabel;
    PvEGradeInfo _info;
    bool _found = false;
};
