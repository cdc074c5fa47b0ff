#pragma once
// The stats page of the character detail screen (part
// L_Character_Detail_Ability_State, child "Part_Ability_State"): the
// character's traits, its exact stats per star grade behind five star tabs
// ("Button_Star_0" ... "_4", grades 1 to 5) and all seven weapon masteries.
// Unlike the other parts it does not read the selection when shown: the
// screen hands it the selection right after switching to it, and the page
// opens on that grade's tab (none for NONE).
//
// - A mastery bonus of at least 0.1 either way adds an eighth row, the
//   random mastery with the bonus, and shows the mastery tooltip button;
//   smaller bonuses add nothing.
// - The guide button ("Button_Wiki") stays hidden on this page.
// - The back key is not taken.
#include "data/records/Character.h"
#include "features/characters/detail/ZuCharacterDetailStats.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

class CharacterClassData;
namespace pf {
class SceneObject;
}

class ZuUIL_CharacterDetail_Part_Ability_State : public ZuUIPart {
public:
    using CharacterGrade = Duskwarden::Model::CharacterGrade;
    static constexpr int STAR_COUNT = 5;

    // The page's children under `root` (the screen's "Part_Ability_State").
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;

    void SetSelectedCharacterClassData(const CharacterClassData* data, CharacterGrade grade);
    const CharacterClassData* p_selectedCharacterClassData() const { return _selectedCharacterClassData; }
    CharacterGrade p_selectedCharacterGrade() const { return _selectedCharacterGrade; }

    void UpdateDesc();
    void UpdateMasteryData();
    void SetCharacterStat(const Duskwarden::Model::CharacterStat& stat);
    void SetStarUI(int count);
    // Star tab n (1 to 5); nothing while no class is set.
    void OnClick_Tab_Star(int n);
    void OnClick_Tab_OneStar() { OnClick_Tab_Star(1); }
    void OnClick_Tab_TwoStar() { OnClick_Tab_Star(2); }
    void OnClick_Tab_ThreeStar() { OnClick_Tab_Star(3); }
    void OnClick_Tab_FourStar() { OnClick_Tab_Star(4); }
    void OnClick_Tab_FiveStar() { OnClick_Tab_Star(5); }
    void OnClick_Btn_Wiki();
    void OnClick_Btn_MasteryTooltip();

    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    const ZuCharacterStatSheet& p_sheet() const { return _sheet; }
    pf::SceneObject* p_starButton(int index) const { return _listStarButton[index].Get(); }
    pf::SceneObject* p_masteryTooltipBtn() const { return _maysteryTooltipBtnObj.Get(); }
    pf::SceneObject* p_wikiBtn() const { return _wikiBtnObj.Get(); }

private:
    const CharacterClassData* _selectedCharacterClassData = nullptr;
    CharacterGrade _selectedCharacterGrade = CharacterGrade::NONE;
    ZuCharacterStatSheet _sheet;
    pf::Ref<pf::SceneObject> _listStarButton[STAR_COUNT];
    pf::Ref<pf::SceneObject> _maysteryTooltipBtnObj;
    pf::Ref<pf::SceneObject> _wikiBtnObj;
};
