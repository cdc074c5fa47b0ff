/*
 * Builds the stats page's widgets, wires their clicks and shows one class's traits, masteries and
 * stats for one star grade. Awake finds the children by the names BuildTemplate gave them and
 * keeps references to the buttons, so both places must use the same names.
 * SetSelectedCharacterClassData then stores the selection and refreshes the text and mastery rows
 * before it opens a star tab. The labels and numbers are written through the shared stat sheet,
 * while the page itself handles the star buttons and the two extra buttons.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_State.h"

#include <cmath>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using StatePage = ZuUIL_CharacterDetail_Part_Ability_State;

namespace {

constexpr int kStatePageDepth = 40;

} // namespace

void StatePage::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Caption(root, "Label_StateTitle", 200, 260, kStatePageDepth);
    Caption(root, "Label_MasteryTitle", 0, -160, kStatePageDepth);
    ZuCharacterStatSheet::BuildTemplate(root, kStatePageDepth);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Five 48-wide buttons stand 50 apart: index 0 is at x 100 and index 4 at x 300.
        pf::SceneObject* star =
            Hit<pf::ui::Sprite>(root, pf::Format("Button_Star_{0}", i).c_str(), 100.f + 50.f * i, 300, 48, 48, kStatePageDepth)
                ->gameObject();
        // Both sprites sit on the same spot and depth, so exactly one may be active at a time;
        // SetStarUI sees to that.
        Place(*star, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kStatePageDepth + 1);
        Place(*star, "UnSelected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kStatePageDepth + 1);
    }
    Hit<pf::ui::Sprite>(root, "Button_MasteryTooltip", 300, -160, 48, 48, kStatePageDepth);
    Caption(*Hit<pf::ui::Sprite>(root, "Button_Wiki", 400, -300, 200, 70, kStatePageDepth)->gameObject(), "Label_Use", 0, 0,
            kStatePageDepth + 1);
}

void StatePage::Awake() {
    pf::SceneObject* root = gameObject();
    pf::Ref<StatePage> self(this);
    _wikiBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(root, "Button_Wiki", [self] {
        if (self) self->OnClick_Btn_Wiki();
    }));
    _sheet.Find(root);
    ZuUIManager::Instance().SetUILabel(root, "Label_StateTitle", "능력치", true);
    ZuUIManager::Instance().SetUILabel(root, "Label_MasteryTitle", "숙련도", true);
    _maysteryTooltipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(root, "Button_MasteryTooltip", [self] {
        if (self) self->OnClick_Btn_MasteryTooltip();
    }));
    for (int i = 0; i < STAR_COUNT; ++i)
        _listStarButton[i] = pf::Ref<pf::SceneObject>(
            ZuUIButton::EventClick(root, pf::Format("Button_Star_{0}", i), [self, i] {
                // Button indices start at 0 and grades at 1, so "Button_Star_2" opens grade 3.
                if (self) self->OnClick_Tab_Star(i + 1);
            }));
}

void StatePage::Start() {
    if (pf::SceneObject* wiki = _wikiBtnObj.Get()) {
        ZuUIManager::Instance().SetUILabel(wiki, "Label_Use", "인벤캐릭터공략", true);
        wiki->SetActive(false);
    }
}

// The fields are stored first because the refresh methods read them. With null data the old traits
// text and stat numbers stay, but the mastery rows are still rebuilt from an empty list. A grade
// outside 1 to 5 opens no tab and leaves the stars as they were.
void StatePage::SetSelectedCharacterClassData(const CharacterClassData* data, CharacterGrade grade) {
    _selectedCharacterClassData = data;
    _selectedCharacterGrade = grade;
    UpdateDesc();
    UpdateMasteryData();
    const int n = static_cast<int>(grade);
    if (n >= 1 && n <= STAR_COUNT) OnClick_Tab_Star(n);
}

void StatePage::UpdateDesc() {
    if (_selectedCharacterClassData) _sheet.UpdateDesc(*_selectedCharacterClassData);
}

void StatePage::UpdateMasteryData() {
    std::vector<GradeInfo> rows;
    if (_selectedCharacterClassData) rows = ZuCharacterDetailStats::MasteryRows(*_selectedCharacterClassData);
    const bool bonus = ZuCharacterDetailStats::HasBonus(rows);
    // The bonus is judged on the plain mastery rows, before this extra row joins them. The row
    // takes its value from the first ability entry, hence the check for an empty list.
    if (bonus && _selectedCharacterClassData && !_selectedCharacterClassData->ability.empty())
        rows.push_back(GradeInfo{Duskwarden::Model::ZuE_WEAPON_TYPE::Random,
                                 _selectedCharacterClassData->ability.front().additionalFamiliarity, 0.f});
    _sheet.ShowMasteryRows(rows);
    _sheet.RepositionMastery();
    if (_maysteryTooltipBtnObj) _maysteryTooltipBtnObj->SetActive(bonus);
}

void StatePage::SetCharacterStat(const Duskwarden::Model::CharacterStat& stat) { _sheet.SetCharacterStat(stat); }

void StatePage::SetStarUI(int count) {
    for (int i = 0; i < STAR_COUNT; ++i) {
        pf::SceneObject* star = _listStarButton[i].Get();
        if (!star) continue;
        // The two conditions are opposites: with count 3, indices 0 to 2 show "Selected" and 3 and
        // 4 show "UnSelected".
        if (pf::SceneObject* selected = ZuObjectFinder::FindChild(star, "Selected")) selected->SetActive(i < count);
        if (pf::SceneObject* unselected = ZuObjectFinder::FindChild(star, "UnSelected"))
            unselected->SetActive(i >= count);
    }
}

void StatePage::OnClick_Tab_Star(int n) {
    if (!_selectedCharacterClassData) return;
    // The stars change before the stats are looked up, so they follow n even when no stats are
    // found for it.
    SetStarUI(n);
    // A grade outside the rows is logged by the table; the numbers stay.
    if (const auto* stat = _selectedCharacterClassData->GetSelectLevelAbilityData(n)) SetCharacterStat(*stat);
}

void StatePage::OnClick_Btn_Wiki() { ZuCharacterDetailStats::OpenGuide(_selectedCharacterClassData); }

void StatePage::OnClick_Btn_MasteryTooltip() {
    ZuCharacterDetailStats::ShowMasteryTooltip(_selectedCharacterClassData, _maysteryTooltipBtnObj.Get(),
                                               E_DIRECTION::TopLeft);
}
