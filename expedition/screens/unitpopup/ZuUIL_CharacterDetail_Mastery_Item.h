#pragma once
// One weapon-mastery row of the character detail screen (also shown by the
// expedition unit popup): the icon of the mastery kind and the name of the
// rank the unit starts with in it.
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

struct PvEGradeInfo {
    PvEGradeInfo() = default;
    PvEGradeInfo(Duskwarden::PvE::ZuE_MASTERY_TYPE type, Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE rank)
        : masteryType(type), masteryRankType(rank) {}

    Duskwarden::PvE::ZuE_MASTERY_TYPE masteryType = Duskwarden::PvE::ZuE_MASTERY_TYPE::NONE;
    Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE masteryRankType = Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::NONE;
};

class ZuUIL_CharacterDetail_Mastery_Item : public pf::ScriptBehaviour {
public:
    // "Sprite_Icon" and "Label_Rank" under the row.
    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const PvEGradeInfo& info);

    const PvEGradeInfo& p_info() const { return _info; }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }

private:
    void Find();

    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _rankLabel;
    PvEGradeInfo _info;
    bool _found = false;
};
