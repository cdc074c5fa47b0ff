/*
 * Shows perk rows to choose from and writes the tapped one into the page being edited. The popup
 * is opened with a perk type. Main fills a scroll list through the scroll view, and the other
 * types fill a plain grid whose items the popup creates and reuses itself. Both lists use the same
 * item template, which holds a main block and a normal block and shows one of them per row. A tap
 * reads the editor's current page, merges the row into it, hands the result back to the editor and
 * then closes the popup. The editor is reached through the UI manager, so nothing here keeps a
 * copy of the page.
 */
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "lobby/research/ResearchWidgets.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using PerkType = PerkDB::ZuE_PERK_TYPE;
using namespace dw::research;

// Tints the texts of a locked main row; sprites are greyed through their own switch instead.
constexpr pf::Color32 kLocked{0x6F, 0x6F, 0x6F, 0xFF};

// A template without this sprite simply shows no icon, since the reference is tested first.
void SetIcon(const pf::Ref<pf::ui::Sprite>& sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

void SetGray(const pf::Ref<pf::ui::Sprite>& sprite, bool gray) {
    if (sprite) sprite->SetGray(gray);
}

} // namespace

// ---- choice item ----

void ZuUIL_Experiment_Perk_Edit_Select_Item::_Init() {
    // Every part is looked up by object name, so the names in BuildTemplate and here must change
    // together. A missing part leaves its reference empty, and the later setters test for that.
    pf::SceneObject* root = gameObject();
    _collider = pf::Ref<pf::BoxCollider>(root->GetComponent<pf::BoxCollider>());
    _lockObj = ZuObjectFinder::FindChild(root, "Sprite_LockIcon");
    pf::SceneObject* pattern = ZuObjectFinder::FindChild(root, "Pattern");
    _perkMainObj = pattern ? ZuObjectFinder::FindChild(pattern, "Perk_Main") : nullptr;
    if (pf::SceneObject* main = _perkMainObj.Get()) {
        Find(main, "Sprite_Shadow", _perkMainEffectSprite);
        Find(main, "Sprite_Icon", _perkMainIconSprite);
        // The specialty's labels share the names Label_Title and Label_Desc with the main block,
        // so they are looked up from Perk_Special rather than from the block above it.
        if (pf::SceneObject* special = ZuObjectFinder::FindChild(main, "Perk_Special")) {
            Find(special, "Sprite_Bg", _perkSpecialBgSprite);
            Find(special, "Label_Title", _perkSpecialTitleLabel);
            Find(special, "Label_Desc", _perkSpecialDesc_label);
        }
        // The block's own title and description come before its specialty's.
        Find(main, "Label_Title", _perkMainTitleLabel);
        Find(main, "Label_Desc", _perkMainDescLabel);
    }
    _perkNormalObj = pattern ? ZuObjectFinder::FindChild(pattern, "Perk_Normal") : nullptr;
    if (pf::SceneObject* normal = _perkNormalObj.Get()) {
        Find(normal, "Sprite_Icon", _perkNormalIconSprite);
        Find(normal, "Label_Title", _perkNormalTitleLabel);
        Find(normal, "Label_Desc", _perkNormalDescLabel);
        Find(normal, "Label_Info", _perkNormalInfoLabel);
    }
    // The whole row is the button. The click goes through the base class's OnClick_Btn, while the
    // choice itself is made in _OnClick_Btn.
    ZuUIButton::EventClick(root, [this] { OnClick_Btn(); });
}

// The pointer form of any_cast gives null for another type instead of throwing, so a wrong payload
// ends here with the old row still shown.
void ZuUIL_Experiment_Perk_Edit_Select_Item::SetData(const std::any& data) {
    const auto* info = std::any_cast<PerkDataInfo>(&data);
    if (!info) return;
    // The row is copied into the item before anything is drawn. Lock further down and the later
    // click both read this copy, so it must be set first.
    _perk = info->perkData;
    const bool isMain = _perk.isBasePerk();
    // Both blocks are switched on every call, because an item may have shown the other kind of row
    // before.
    if (_perkMainObj) _perkMainObj->SetActive(isMain);
    if (_perkNormalObj) _perkNormalObj->SetActive(!isMain);
    if (isMain) {
        SetIcon(_perkMainIconSprite, _perk.GetPerkIconName_Main());
        if (_perkMainEffectSprite) _perkMainEffectSprite->SetColor32(_perk.GetSelectViewPerkItemEffectColor());
        SetText(_perkMainTitleLabel, _perk.GetPerkTitle_Main());
        SetText(_perkMainDescLabel, _perk.GetPerkFeaturedText_Main());
        SetText(_perkSpecialTitleLabel, LocalizationDB::Dynamic("SB_PERK_18"));
        SetText(_perkSpecialDesc_label, _perk.GetPerkDesc_Special());
    } else {
        SetIcon(_perkNormalIconSprite, _perk.GetPerkIconName_Normal());
        SetText(_perkNormalTitleLabel, _perk.GetPerkTitle_Normal());
        SetText(_perkNormalDescLabel, _perk.GetPerkDesc_Normal());
        SetText(_perkNormalInfoLabel, _perk.GetPerkFlavorText_Normal());
    }
    // Runs last because Lock takes the title colour from the stored row. It also runs for an
    // unlocked row, which puts back the collider and colours that an earlier lock changed.
    Lock(info->isLock);
}

// Works in both directions: each value set for a locked main row has its counterpart for an
// unlocked one. A normal row only gets its lock icon switched and leaves at the second line,
// before the collider and colours. Both lists in the popup currently pass false for every row.
void ZuUIL_Experiment_Perk_Edit_Select_Item::Lock(bool isLock) {
    if (_lockObj) _lockObj->SetActive(isLock);
    if (!_perk.isBasePerk()) return;
    if (_collider) _collider->SetEnabled(!isLock);
    SetGray(_perkMainEffectSprite, isLock);
    SetGray(_perkMainIconSprite, isLock);
    SetGray(_perkSpecialBgSprite, isLock);
    // An unlocked title returns to the perk's own colour, unlike the other texts, which return to
    // white.
    SetColor(_perkMainTitleLabel, isLock ? kLocked : _perk.GetPerkTitleColor());
    for (const auto* label : {&_perkMainDescLabel, &_perkSpecialTitleLabel, &_perkSpecialDesc_label})
        SetColor(*label, isLock ? kLocked : kWhite);
}

// WithChoice works on the page as the editor holds it now, so choices made earlier in the same
// edit are kept unless the new row clears them. The false marks the page as not new, so the editor
// shows the merged page rather than a blank one. Without an editor the tap only closes the popup.
void ZuUIL_Experiment_Perk_Edit_Select_Item::_OnClick_Btn() {
    ZuUIL_Experiment_Perk_Edit* editor = ZuUIManager::Instance().p_experimentPerkEditUI();
    if (editor) editor->SetData(false, ZuUIL_Experiment_Perk_Edit::WithChoice(editor->GetPerk(), _perk));
    // The item holds no pointer to its popup and finds it by walking up its parents, so it works
    // the same under the scroll list and under the normal grid.
    if (auto* popup = gameObject()->GetComponentInParent<ZuUIL_Experiment_Perk_Edit_Select_Popup>(true)) popup->Close();
}

void ZuUIL_Experiment_Perk_Edit_Select_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    // The sprite and the collider are both 800 by 160, so the touch area matches the visible row.
    // The grids step by 170, which leaves a gap of 10 between rows.
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(800, 160);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(800.f, 160.f, 0.f));
    pf::SceneObject* pattern = Place(root, "Pattern", 0, 0);
    pattern->AddComponent<pf::ui::Panel>();
    pf::SceneObject* main = Place(*pattern, "Perk_Main", 0, 0);
    Place(*main, "Sprite_Shadow", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(1);
    Place(*main, "Sprite_Icon", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Caption(*main, "Label_Title", 0, 40, 3);
    Caption(*main, "Label_Desc", 0, 0, 3);
    pf::SceneObject* special = Place(*main, "Perk_Special", 0, -50);
    Place(*special, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Caption(*special, "Label_Title", -100, 0, 3);
    Caption(*special, "Label_Desc", 100, 0, 3);
    pf::SceneObject* normal = Place(*pattern, "Perk_Normal", 0, 0);
    Place(*normal, "Sprite_Icon", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Caption(*normal, "Label_Title", 0, 40, 3);
    Caption(*normal, "Label_Desc", 0, 0, 3);
    Caption(*normal, "Label_Info", 0, -40, 3);
    // The lock sits directly under the root, outside both blocks, so it can show for either kind
    // of row. Depth 4 puts it above the texts at 3, the icons at 2 and the shadow at 1.
    pf::SceneObject* lock = Place(root, "Sprite_LockIcon", 350, 0);
    lock->AddComponent<pf::ui::Sprite>()->SetDepth(4);
    lock->SetActive(false);
    root.AddComponent<ZuUIL_Experiment_Perk_Edit_Select_Item>();
}

// ---- popup ----

void ZuUIL_Experiment_Perk_Edit_Select_Popup::_OnCreate() {
    // Each lookup starts from the object found before it, because Perk_Main and Perk_Normal both
    // contain a child named Grid. The main grid is searched for only when the scroll view was
    // found.
    pf::SceneObject* root = gameObject();
    Find(root, "Label_Title", _titleLabel);
    _perkObj = ZuObjectFinder::FindChild(root, "Perk_Main");
    if (_perkObj) {
        Find(_perkObj.Get(), "ScrollView", _perkScrollView);
        if (pf::SceneObject* view = _perkScrollView ? _perkScrollView->gameObject() : nullptr)
            _perkGrid = ZuObjectFinder::FindChild(view, "Grid");
    }
    _perkNormalObj = ZuObjectFinder::FindChild(root, "Perk_Normal");
    if (_perkNormalObj) _perkNormalGrid = ZuObjectFinder::FindChild(_perkNormalObj.Get(), "Grid");
    if (_perkScrollView) {
        _perkScrollView->p_findAlreadyItem(false);
        _perkScrollView->SetTemplate(kItemTemplate);
    }
}

// Depends on the parents too: a popup that is active itself under an inactive parent counts as
// closed.
bool ZuUIL_Experiment_Perk_Edit_Select_Popup::IsOpen() const { return gameObject()->ActiveInHierarchy(); }

// A wrong payload is logged and leaves the title and both lists as they were. Otherwise exactly
// one of the two blocks is switched on, and everything that is not Main goes to the normal list.
void ZuUIL_Experiment_Perk_Edit_Select_Popup::_SetData(const std::any& data) {
    const auto* type = std::any_cast<PerkType>(&data);
    if (!type) {
        ZuLogger::LogError("[ZuUIL_Experiment_Perk_Edit_Select_Popup] the data is no perk type");
        return;
    }
    const bool isMain = *type == PerkType::Main;
    if (_perkObj) _perkObj->SetActive(isMain);
    if (_perkNormalObj) _perkNormalObj->SetActive(!isMain);
    if (!isMain) {
        ShowNormals(*type);
        return;
    }
    SetText(_titleLabel, LocalizationDB::Dynamic("SB_PERK_05"));
    // Each choice carries its own copy of the perk row, so the list does not point into the table.
    // If the table is missing, an empty list is still passed on.
    std::vector<PerkDataInfo> choices;
    if (const PerkDB* perks = GameDB::perk())
        for (const PerkData* row : perks->GetPerkDatas()) choices.push_back({*row, false});
    if (_perkScrollView) _perkScrollView->SetData(choices, false, false);
}

// Fills the normal grid from a pool that grows but never shrinks. Opening with 3 rows creates 3
// items; opening next with 2 reuses the first two and hides the third; opening with 4 creates just
// one more.
void ZuUIL_Experiment_Perk_Edit_Select_Popup::ShowNormals(PerkType type) {
    SetText(_titleLabel, LocalizationDB::Dynamic(type == PerkType::Normal_1 ? "SB_PERK_03" : "SB_PERK_04"));
    const PerkDB* perks = GameDB::perk();
    const ZuUIL_Experiment_Perk_Edit* editor = ZuUIManager::Instance().p_experimentPerkEditUI();
    // Stays empty when the table or the editor is missing, so the loop below hides every pooled
    // item instead of leaving the last family's perks on show.
    std::vector<const PerkData*> rows;
    if (perks && editor) rows = perks->GetPerkNormalDatas(editor->GetPerk(), type);
    while (_perkNormalGrid && _perkNormalItems.size() < rows.size()) {
        auto* item = CreateUI<ZuUIL_Experiment_Perk_Edit_Select_Item>(_perkNormalGrid.Get(), kItemTemplate, true);
        // A failed creation does not grow the pool, so without this break the loop condition would
        // stay true for ever. The rows beyond the pool are then not shown.
        if (!item) break;
        item->Init();
        _perkNormalItems.emplace_back(item);
    }
    for (std::size_t i = 0; i < _perkNormalItems.size(); ++i) {
        ZuUIL_Experiment_Perk_Edit_Select_Item* item = _perkNormalItems[i].Get();
        if (!item) continue;
        // Items left from a family with more normal perks hide.
        item->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) item->SetData(std::any(PerkDataInfo{*rows[i], false}));
    }
    // Comes after the items are switched on or off, so that the layout is made from the final set.
    if (auto* grid = _perkNormalGrid ? _perkNormalGrid->GetComponent<pf::ui::Grid>() : nullptr) grid->Reposition();
}

void ZuUIL_Experiment_Perk_Edit_Select_Popup::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    // The clip is 820 by 520 around rows 800 wide. At a step of 170, three rows take 510, so
    // further main perks are reached by scrolling vertically. The normal grid has the same cell
    // size but no scroll view, so its rows are not clipped and cannot be scrolled.
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    Caption(root, "Label_Title", 0, 300, 5);
    pf::SceneObject* main = Place(root, "Perk_Main", 0, 0);
    pf::SceneObject* view = Place(*main, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion(pf::Vector4(0.f, 0.f, 820.f, 520.f));
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    auto* grid = Place(*view, "Grid", 0, 180)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 800.f;
    grid->cellHeight = 170.f;
    pf::SceneObject* normal = Place(root, "Perk_Normal", 0, 0);
    auto* normals = Place(*normal, "Grid", 0, 180)->AddComponent<pf::ui::Grid>();
    normals->arrangement = pf::ui::Grid::Arrangement::Vertical;
    normals->cellWidth = 800.f;
    normals->cellHeight = 170.f;
    // The normal block starts hidden, and _SetData switches both blocks each time the popup is
    // opened.
    normal->SetActive(false);
    root.AddComponent<ZuUIL_Experiment_Perk_Edit_Select_Popup>();
}
