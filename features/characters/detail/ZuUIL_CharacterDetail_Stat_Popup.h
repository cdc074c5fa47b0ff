#pragma once
// The stat popup (p_characterStat, template "UIL_CharacterDetail_Stat_Popup"),
// opened with a CharacterData: the same sheet as the stats page (numbers of
// a star grade, traits, all seven masteries) in a popup. The five grade tabs
// ("Tab_OneStar" ... "Tab_FiveStar") form the toggle group
// L_Character_Detail_Stat_Popup; a tab only changes the numbers. It adds no
// random-mastery row; its mastery tooltip button shows when a mastery
// carries a bonus of at least 0.1 either way. The guide button shows except
// in Simplified Chinese.
#include <any>

#include "data/records/Character.h"
#include "features/characters/detail/ZuCharacterDetailStats.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

class CharacterClassData;
namespace pf {
class SceneObject;
}

class ZuUIL_CharacterDetail_Stat_Popup : public ZuUIPopup {
public:
    using CharacterGrade = Duskwarden::Model::CharacterGrade;
    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_Stat_Popup";
    static constexpr const char* TABS[5] = {"Tab_OneStar", "Tab_TwoStar", "Tab_ThreeStar", "Tab_FourStar",
                                            "Tab_FiveStar"};

    struct CharacterData {
        const CharacterClassData* characterClassData = nullptr;
        CharacterGrade characterGrade = CharacterGrade::NONE;
    };

    static void BuildTemplate(pf::SceneObject& root);

    void UpdateDesc();
    void UpdateMasteryData();
    // The numbers of star grade n (1 to 5).
    void OnClick_Tab(int n);
    void OnClick_Btn_Wiki();
    void OnClick_Btn_MasteryTooltip();

    const CharacterData& p_characterData() const { return _characterData; }
    const ZuCharacterStatSheet& p_sheet() const { return _sheet; }
    pf::SceneObject* p_masteryTooltipBtn() const { return _maysteryTooltipBtnObj.Get(); }
    pf::SceneObject* p_wikiBtn() const { return _wikiBtnObj.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    CharacterData _characterData;
    ZuCharacterStatSheet _sheet;
    pf::Ref<pf::SceneObject> _maysteryTooltipBtnObj;
    pf::Ref<pf::SceneObject> _wikiBtnObj;
};
