#pragma once
// The unit info popup's weapon-mastery pieces: a rank box (the rank badge,
// the basic attack and the hit rate of one mastery row) and the tooltip of
// the unit's rank in each of the seven mastery kinds, the kind in use in
// orange.
#include <map>
#include <memory>
#include <vector>

#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"

struct ExpeditionMasteryData;
namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuUIP_TeamUI_InfoPopup_MasteryRank {
public:
    static void BuildTemplate(pf::SceneObject& root);

    // Finds the parts below `root`.
    void Init(const pf::Transform* root);
    // No row: Clear().
    void SetData(const ExpeditionMasteryData* row);
    // The F badge and two empty labels.
    void Clear();

private:
    pf::Ref<pf::ui::Sprite> _rankSprite;
    pf::Ref<pf::ui::Label> _basicATKLabel;
    pf::Ref<pf::ui::Label> _hitRateLabel;
};

class ZuUIP_TeamUI_InfoPopup_MasteryToolTip {
public:
    static constexpr pf::Color32 CURRENT_COLOR{221, 88, 23, 255};
    static constexpr pf::Color OTHER_COLOR{0.71f, 0.68f, 0.63f, 1.f};

    class ZuUIP_TeamUI_InfoPopup_MasteryToolTip_Item {
    public:
        void Init(const pf::Transform* root, ZuE_MASTERY_TYPE type);
        void SetData(const ZuPvECharacter& character, bool isCurrent);

    private:
        ZuE_MASTERY_TYPE _type = ZuE_MASTERY_TYPE::NONE;
        pf::Ref<pf::ui::Label> _typeLabel;
        pf::Ref<pf::ui::Label> _statLabel;
    };

    // "MasteryToolTip" with the lines "Mastery_01".."Mastery_07", each with
    // "Label_Type" and "Label_Stat".
    static void BuildTemplate(pf::SceneObject& parent);

    // Finds "MasteryToolTip" below `root` and its lines.
    void Init(const pf::Transform* root);
    void SetData(const ZuPvECharacter& character);
    void Show();
    void Close();
    // The tooltip exists and is active in the hierarchy.
    bool IsShowing() const;

    pf::Ref<pf::SceneObject> obj;
    // The kinds in display order; the k-th (from 1) owns "Mastery_{k:00}".
    std::vector<ZuE_MASTERY_TYPE> masteryTypeList{ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::THROW,
                                                  ZuE_MASTERY_TYPE::BLUNT, ZuE_MASTERY_TYPE::BOW,
                                                  ZuE_MASTERY_TYPE::BLADE, ZuE_MASTERY_TYPE::GUN,
                                                  ZuE_MASTERY_TYPE::STAB};

private:
    std::map<ZuE_MASTERY_TYPE, ZuUIP_TeamUI_InfoPopup_MasteryToolTip_Item> _itemDic;
};

} // namespace Duskwarden::PvE
