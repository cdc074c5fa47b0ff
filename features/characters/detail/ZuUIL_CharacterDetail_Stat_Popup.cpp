/*
 * Shows a character's description, masteries and stats per grade in a popup with one tab for each
 * grade. _OnCreate connects the tabs and buttons and lets the stat sheet find its children;
 * _SetData then copies the passed data, which the later clicks read. Opening selects the tab of
 * the character's grade, and a tab changes only the stat numbers, while description and masteries
 * stay the same for all grades.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat_Popup.h"

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

using StatPopup = ZuUIL_CharacterDetail_Stat_Popup;

namespace {

constexpr int kStatPopupDepth = 60;
// Clicks and highlighting both go through this group, so registering the tabs and lighting one
// must use the same value.
constexpr ZuE_TOOGLE_GROUP kStatPopupGroup = ZuE_TOOGLE_GROUP::L_Character_Detail_Stat_Popup;

} // namespace

void StatPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // Tabs are spaced 100 apart, so five of them stand at -200, -100, 0, 100 and 200.
    float x = -200;
    for (const char* tab : TABS) {
        pf::SceneObject* object = Hit<pf::ui::Sprite>(root, tab, x, 300, 80, 60, kStatPopupDepth)->gameObject();
        Place(*object, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kStatPopupDepth + 1);
        x += 100;
    }
    ZuCharacterStatSheet::BuildTemplate(root, kStatPopupDepth);
    Caption(root, "Label_MasteryTitle", 0, -160, kStatPopupDepth);
    Hit<pf::ui::Sprite>(root, "Button_MasteryTooltip", 300, -160, 48, 48, kStatPopupDepth);
    Caption(*Hit<pf::ui::Sprite>(root, "Button_Wiki", 300, -300, 200, 70, kStatPopupDepth)->gameObject(), "Label_Use",
            0, 0, kStatPopupDepth + 1);
    root.AddComponent<StatPopup>();
}

void StatPopup::_OnCreate() {
    pf::SceneObject* root = gameObject();
    pf::Ref<StatPopup> self(this);
    // Tabs count from 0 and grades from 1, hence i + 1: TABS[2] shows grade 3.
    for (int i = 0; i < 5; ++i)
        ZuUITabButton::EventClick(kStatPopupGroup, root, TABS[i], [self, i] {
            if (self) self->OnClick_Tab(i + 1);
        });
    _sheet.Find(root);
    _wikiBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(root, "Button_Wiki", [self] {
        if (self) self->OnClick_Btn_Wiki();
    }));
    if (_wikiBtnObj) ZuUIManager::Instance().SetUILabel(_wikiBtnObj.Get(), "Label_Use", "인벤캐릭터공략", true);
    ZuUIManager::Instance().SetUILabel(root, "Label_MasteryTitle", "숙련도", true);
    _maysteryTooltipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(root, "Button_MasteryTooltip", [self] {
        if (self) self->OnClick_Btn_MasteryTooltip();
    }));
    // Hides the guide button in Simplified Chinese. The language is read once, at creation.
    if (_wikiBtnObj) _wikiBtnObj->SetActive(LocalizationDB::language != SupportLanguage::ChineseSimplified);
}

void StatPopup::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, and the popup then keeps its earlier content.
    const auto* characterData = std::any_cast<CharacterData>(&data);
    if (!characterData) return;
    _characterData = *characterData;
    UpdateDesc();
    UpdateMasteryData();
    const int n = static_cast<int>(_characterData.characterGrade);
    // Guards the TABS index: grade 3 lights TABS[2], while a grade outside 1 to 5 selects no tab
    // and leaves the numbers alone. Lighting the tab and filling in its stats are two separate
    // calls.
    if (n >= 1 && n <= 5) {
        ZuUITabButton::ActiveTabButtonUI(kStatPopupGroup, TABS[n - 1]);
        OnClick_Tab(n);
    }
}

void StatPopup::UpdateDesc() {
    if (_characterData.characterClassData) _sheet.UpdateDesc(*_characterData.characterClassData);
}

void StatPopup::UpdateMasteryData() {
    std::vector<GradeInfo> rows;
    // Without class data the rows stay empty and are still passed on, so the sheet and the tooltip
    // button are updated in that case too.
    if (_characterData.characterClassData) rows = ZuCharacterDetailStats::MasteryRows(*_characterData.characterClassData);
    if (_sheet.ShowMasteryRows(rows)) _sheet.RepositionMastery();
    // The tooltip button appears only if HasBonus finds a bonus in these rows.
    if (_maysteryTooltipBtnObj) _maysteryTooltipBtnObj->SetActive(ZuCharacterDetailStats::HasBonus(rows));
}

void StatPopup::OnClick_Tab(int n) {
    const CharacterClassData* data = _characterData.characterClassData;
    // A grade outside the rows is logged by the table; the numbers stay.
    if (const auto* stat = data ? data->GetSelectLevelAbilityData(n) : nullptr) _sheet.SetCharacterStat(*stat);
}

void StatPopup::OnClick_Btn_Wiki() { ZuCharacterDetailStats::OpenGuide(_characterData.characterClassData); }

void StatPopup::OnClick_Btn_MasteryTooltip() {
    ZuCharacterDetailStats::ShowMasteryTooltip(_characterData.characterClassData, _maysteryTooltipBtnObj.Get(),
                                               E_DIRECTION::Right);
}
