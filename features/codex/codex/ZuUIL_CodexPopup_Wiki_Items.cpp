/*
 * Builds and drives the rows of the wiki list: category rows create folder rows, and folder rows
 * create the small file rows under them. Data goes down through SetData and UpdateItem, which make
 * the rows still lacking, fill those needed and hide the rest for later. Selection goes sideways:
 * a chosen row calls RaiseDeselect, which walks a static list that rows join in OnEnable and leave
 * in OnDisable. Folding runs as a routine that sets scale and height each frame and has the wiki
 * lay out its scroll view again. Init must come before SetData, as it binds the child objects.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Items.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Content.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The depth the row parts are stacked around: a category's fold background sits at 23, row bodies
// at 24, selection marks at 25 and captions at 26.
constexpr int kWikiRowDepth = 24;

// The rows that hear the class-wide deselection: those active in the scene.
std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_FileItem_Base>>& FileListeners() {
    // One list for the whole program, built on first use, so rows of different parents still hear
    // each other.
    static std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_FileItem_Base>> listeners;
    return listeners;
}

std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_CategoryItem>>& CategoryListeners() {
    static std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_CategoryItem>> listeners;
    return listeners;
}

template <class T>
void Listen(std::vector<pf::Ref<T>>& listeners, T* row) {
    // A row that is already listed is not added again, so enabling twice does not make it hear a
    // deselection twice.
    for (const auto& held : listeners)
        if (held.Get() == row) return;
    listeners.emplace_back(row);
}

template <class T>
void Unlisten(std::vector<pf::Ref<T>>& listeners, const T* row) {
    // Also drops references that no longer hold a row, so the list does not fill up with dead
    // entries.
    std::erase_if(listeners, [row](const auto& held) { return !held || held.Get() == row; });
}

ZuUIL_CodexPopup_Wiki* WikiOf(const pf::Component& row) {
    // Null when the row does not sit under a wiki page; the callers check for that.
    return row.GetComponentInParent<ZuUIL_CodexPopup_Wiki>(true);
}

void WikiText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The collider gets the same size as the sprite, so the touch area and the row's body match.
void WikiRowBody(pf::SceneObject& root, int width, int height) {
    auto* body = root.AddComponent<pf::ui::Sprite>();
    body->SetDimensions(width, height);
    body->SetDepth(kWikiRowDepth);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), float(height), 0.f));
}

// The child names must stay the same as those looked up in _Init. The two marks may share a depth
// because the code shows one and hides the other.
void FileRowParts(pf::SceneObject& root) {
    dw::templates::Caption(root, "Label", 0, 0, kWikiRowDepth + 2);
    dw::templates::Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kWikiRowDepth + 1);
    dw::templates::Place(root, "UnSelected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kWikiRowDepth + 1);
}

} // namespace

// --- texts ---

std::string ZuUIL_CodexPopup_Wiki_FileItem_Base::ItemData::GetFolderTitle() const {
    // Subject 2, category 1, folder 3 gives the key "wiki_subject_2_1_3_title".
    return LocalizationDB::Dynamic(pf::Format("wiki_subject_{0}_{1}_{2}_title", subjectNum, categoryNum, folderNum));
}

std::string ZuUIL_CodexPopup_Wiki_FileItem_Base::ItemData::GetFileTitle() const {
    // One number longer than the folder key: file 4 of that folder reads
    // "wiki_subject_2_1_3_4_title".
    return LocalizationDB::Dynamic(
        pf::Format("wiki_subject_{0}_{1}_{2}_{3}_title", subjectNum, categoryNum, folderNum, fileNum));
}

std::string ZuUIL_CodexPopup_Wiki_CategoryItem::ItemData::GetCategoryTitle() const {
    return LocalizationDB::Dynamic(pf::Format("wiki_subject_{0}_{1}_title", subjectNum, categoryNum));
}

// --- folder and file rows ---

void ZuUIL_CodexPopup_Wiki_FileItem_Base::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_CodexPopup_Wiki_FileItem_Base> me(this);
    // The handler holds a reference instead of a bare pointer, so a click that arrives after the
    // row is gone does nothing.
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn();
    });
    // A child that is missing leaves its reference empty; the code that uses these parts copes
    // with null.
    if (pf::Transform* label = go->transform()->Find("Label"))
        _label = pf::Ref<pf::ui::Label>(label->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* selected = go->transform()->Find("Selected"))
        _selectedObj = pf::Ref<pf::SceneObject>(selected->gameObject());
    if (pf::Transform* unselected = go->transform()->Find("UnSelected"))
        _unselectedObj = pf::Ref<pf::SceneObject>(unselected->gameObject());
    // Has to follow the lookups, since _Clear writes to the label and marks bound above.
    Clear();
}

void ZuUIL_CodexPopup_Wiki_FileItem_Base::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for any other type instead of throwing, so wrong
    // data leaves the row as it was.
    const auto* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    _itemData = *item;
    _UpdateData();
}

void ZuUIL_CodexPopup_Wiki_FileItem_Base::_Clear() {
    WikiText(_label.Get(), "");
    // Null matches no row, so this deselects without exception. The call is virtual: a folder row
    // clears its file rows along with itself.
    Deselect(nullptr);
    _isSelected = false;
}

void ZuUIL_CodexPopup_Wiki_FileItem_Base::OnEnable() {
    ZuUIScrollViewItem::OnEnable();
    Listen(FileListeners(), this);
}

void ZuUIL_CodexPopup_Wiki_FileItem_Base::OnDisable() { Unlisten(FileListeners(), this); }

// With null, every listening row deselects. When a file row is selected, its own folder row loses
// its mark too, since only the file row itself is passed over.
void ZuUIL_CodexPopup_Wiki_FileItem_Base::RaiseDeselect(const ZuUIL_CodexPopup_Wiki_FileItem_Base* selected) {
    // A handler may change who listens: walk a copy.
    const auto listeners = FileListeners();
    for (const auto& row : listeners)
        if (row) row->Deselect(selected);
}

void ZuUIL_CodexPopup_Wiki_FileItem_Base::_OnClick_Btn() {
    // A second click on the selected row stops here, so the content area is not filled again.
    if (_isSelected) return;
    _isSelected = true;
    ZuUIComponent::SetActive(_selectedObj.Get(), true);
    ZuUIComponent::SetActive(_unselectedObj.Get(), false);
    // Passing this row keeps the mark just set; the other listeners drop theirs before the content
    // changes.
    RaiseDeselect(this);
    ZuUIL_CodexPopup_Wiki* wiki = WikiOf(*this);
    // Without a wiki above, or without its content area, the row is still selected and only the
    // display step is left out.
    if (ZuUIL_CodexPopup_Wiki_Content* content = wiki ? wiki->p_content() : nullptr)
        content->SetData(ZuUIL_CodexPopup_Wiki_Content::ContentData(_itemData));
}

void ZuUIL_CodexPopup_Wiki_FileItem_Base::Deselect(const ZuUIL_CodexPopup_Wiki_FileItem_Base* ignored) {
    if (ignored == this) return;
    ZuUIComponent::SetActive(_selectedObj.Get(), false);
    ZuUIComponent::SetActive(_unselectedObj.Get(), true);
    _isSelected = false;
}

void ZuUIL_CodexPopup_Wiki_FileItem::BuildTemplate(pf::SceneObject& root) {
    WikiRowBody(root, 400, 28);
    FileRowParts(root);
    // GetItemSize reads this grid's y offset and cell height, so a change to either also changes
    // the measured height of the row.
    auto* grid = dw::templates::Place(root, "Grid", 20, -30)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellHeight = 25.f;
    root.AddComponent<ZuUIL_CodexPopup_Wiki_FileItem>();
}

void ZuUIL_CodexPopup_Wiki_FileItem::_Init() {
    // The base binds the shared parts and clears the row first. That clearing reaches Deselect
    // below, which finds no file rows yet.
    ZuUIL_CodexPopup_Wiki_FileItem_Base::_Init();
    if (pf::Transform* grid = gameObject()->transform()->Find("Grid"))
        _grid = pf::Ref<pf::ui::Grid>(grid->gameObject()->GetComponent<pf::ui::Grid>());
}

void ZuUIL_CodexPopup_Wiki_FileItem::_UpdateData() {
    WikiText(_label.Get(), _itemData.GetFolderTitle());
    UpdateItem();
    // The first folder of the first category selects itself as soon as it has data, so the page
    // starts with an entry shown. It comes last, when the title and file rows are ready.
    if (_itemData.folderNum == 1 && _itemData.categoryNum == 1) OnClick_Btn();
}

void ZuUIL_CodexPopup_Wiki_FileItem::UpdateItem() {
    pf::ui::Grid* grid = _grid.Get();
    const auto& files = _itemData.fileData.fileDataList;
    const std::size_t count = files ? files->size() : 0;
    // Makes only the rows still lacking. With 3 rows held and 5 files, two are created; with 5
    // held and 3 files, none.
    while (grid && _smallItemList.size() < count) {
        auto* row = ZuUIManager::Instance().CreateUI<ZuUIL_CodexPopup_Wiki_FileSmallItem>(
            grid->gameObject(), ZuUIL_CodexPopup_Wiki_FileSmallItem::TEMPLATE_NAME, false);
        // The list did not grow, so going on after a failed creation would loop forever.
        if (!row) break;
        row->Init();
        _smallItemList.emplace_back(row);
    }
    // Walks all rows held, not just those needed: with 5 rows and 3 files, rows 0 to 2 are filled
    // and rows 3 and 4 are hidden but kept.
    for (std::size_t j = 0; j < _smallItemList.size(); ++j) {
        ZuUIL_CodexPopup_Wiki_FileSmallItem* row = _smallItemList[j].Get();
        if (!row) continue;
        const bool shown = j < count;
        row->gameObject()->SetActive(shown);
        // File numbers start at 1, as 0 marks a folder: index 0 becomes file 1 and its title key
        // ends in "_1_title".
        if (shown)
            row->SetData(std::any(ItemData{_itemData.subjectNum, _itemData.categoryNum, _itemData.folderNum,
                                           static_cast<std::int32_t>(j + 1), (*files)[j]}));
    }
    if (grid) grid->Reposition();
}

void ZuUIL_CodexPopup_Wiki_FileItem::Deselect(const ZuUIL_CodexPopup_Wiki_FileItem_Base* ignored) {
    ZuUIL_CodexPopup_Wiki_FileItem_Base::Deselect(ignored);
    // Runs even when this folder is the ignored row, so selecting a folder clears the marks of its
    // own files. It also reaches file rows that are hidden and so not listening.
    for (const auto& row : _smallItemList)
        if (row) row->Deselect(ignored);
}

// Adds the grid's distance below the row and one cell height for each file after the first. An
// unselected folder with 3 files and the template's grid measures 27.5 + 30 + 25 * 2 = 107.5. The
// size is made an int before 1 is taken off, so an empty list gives -1 and not a huge unsigned
// number.
float ZuUIL_CodexPopup_Wiki_FileItem::GetItemSize() const {
    float size = _isSelected ? 37.f : 27.5f;
    const auto& files = _itemData.fileData.fileDataList;
    if (files && _grid) {
        size += std::fabs(_grid->gameObject()->transform()->LocalPosition().y) +
                _grid->cellHeight * static_cast<float>(static_cast<int>(files->size()) - 1);
    }
    return size;
}

void ZuUIL_CodexPopup_Wiki_FileSmallItem::BuildTemplate(pf::SceneObject& root) {
    WikiRowBody(root, 360, 24);
    FileRowParts(root);
    root.AddComponent<ZuUIL_CodexPopup_Wiki_FileSmallItem>();
}

void ZuUIL_CodexPopup_Wiki_FileSmallItem::_UpdateData() { WikiText(_label.Get(), _itemData.GetFileTitle()); }

// --- category rows ---

void ZuUIL_CodexPopup_Wiki_CategoryItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Place;
    WikiRowBody(root, 420, 40);
    dw::templates::Caption(root, "Label_Title", 0, 0, kWikiRowDepth + 2);
    Place(root, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kWikiRowDepth + 1);
    pf::SceneObject* selected = Place(root, "Selected", 0, -20);
    Place(*selected, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kWikiRowDepth - 1);
    Place(*selected, "Sprite_Bg_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kWikiRowDepth);
    auto* table = Place(root, "Table_FileItem", 0, -40)->AddComponent<pf::ui::Table>();
    table->columns = 1;
    // UpdateUIForOpenState counts the 2 units of vertical padding twice for each row, above and
    // below.
    table->padding = pf::Vector2(0.f, 2.f);
    root.AddComponent<ZuUIL_CodexPopup_Wiki_CategoryItem>();
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_CodexPopup_Wiki_CategoryItem> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn();
    });
    pf::Transform* t = go->transform();
    if (pf::Transform* label = t->Find("Label_Title"))
        _label = pf::Ref<pf::ui::Label>(label->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* mark = t->Find("Sprite_Selected"))
        _selectedSpriteObj = pf::Ref<pf::SceneObject>(mark->gameObject());
    // The background is searched for inside "Selected", so it stays unbound when that child is
    // missing.
    if (pf::Transform* selected = t->Find("Selected")) {
        _selectedObjTr = pf::Ref<pf::Transform>(selected);
        if (pf::Transform* bg = selected->Find("Sprite_Bg"))
            _selectedObjBgWidget = pf::Ref<pf::ui::Widget>(bg->gameObject()->GetComponent<pf::ui::Sprite>());
    }
    if (pf::Transform* table = t->Find("Table_FileItem"))
        _fileItemTable = pf::Ref<pf::ui::Table>(table->gameObject()->GetComponent<pf::ui::Table>());
    Clear();
}

pf::SceneObject* ZuUIL_CodexPopup_Wiki_CategoryItem::p_selectedObj() const {
    return _selectedObjTr ? _selectedObjTr->gameObject() : nullptr;
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::_Clear() {
    // Stopped first, or a fold still running could write its own progress and state over the reset
    // below.
    StopAllRoutines();
    WikiText(_label.Get(), "");
    ZuUIComponent::SetActive(p_selectedObj(), false);
    for (const auto& row : _itemList) {
        if (!row) continue;
        row->Clear();
        row->gameObject()->SetActive(false);
    }
    // Folds the parts flat without laying out the table or calling on the wiki.
    UpdateUIForOpenState(0.f, false);
    // Set by hand because a stopped fold leaves Progress behind, and a row in that state takes no
    // clicks.
    _openState = ZuE_OPEN_STATE::Closed;
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::OnEnable() {
    ZuUIScrollViewItem::OnEnable();
    Listen(CategoryListeners(), this);
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::OnDisable() { Unlisten(CategoryListeners(), this); }

void ZuUIL_CodexPopup_Wiki_CategoryItem::RaiseDeselect(const ZuUIL_CodexPopup_Wiki_CategoryItem* opened) {
    // A copy again, since handlers can enable or disable rows and so change the list during the
    // walk.
    const auto listeners = CategoryListeners();
    for (const auto& row : listeners)
        if (row) row->Deselect(opened);
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::SetData(const std::any& data) {
    const auto* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    _itemdata = *item;
    WikiText(_label.Get(), _itemdata.GetCategoryTitle());
    UpdateItem();
    // Must come before the branch: both the click handler and OnClosed return at once unless the
    // state is Closed.
    _openState = ZuE_OPEN_STATE::Closed;
    // The first category opens itself. The others go straight to the closed look, without a fold,
    // which hides the folder rows that UpdateItem has just shown.
    if (_itemdata.categoryNum == 1)
        OnClick_Btn();
    else
        OnClosed();
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::UpdateItem() {
    pf::ui::Table* table = _fileItemTable.Get();
    const std::size_t count = _itemdata.fileDataList.size();
    while (table && _itemList.size() < count) {
        auto* row = ZuUIManager::Instance().CreateUI<ZuUIL_CodexPopup_Wiki_FileItem>(
            table->gameObject(), ZuUIL_CodexPopup_Wiki_FileItem::TEMPLATE_NAME, false);
        // Leaves the loop on a failed creation, because the count it waits for would never be
        // reached.
        if (!row) break;
        row->Init();
        _itemList.emplace_back(row);
    }
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        ZuUIL_CodexPopup_Wiki_FileItem* row = _itemList[i].Get();
        if (!row) continue;
        const bool shown = i < count;
        row->gameObject()->SetActive(shown);
        if (shown)
            row->SetData(std::any(ZuUIL_CodexPopup_Wiki_FileItem_Base::ItemData{
                // Folders are numbered from 1 in list order, and file number 0 marks the row as a
                // folder.
                _itemdata.subjectNum, _itemdata.categoryNum, static_cast<std::int32_t>(i + 1), 0,
                _itemdata.fileDataList[i]}));
    }
    if (table) table->Reposition();
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::_OnClick_Btn() {
    // A row that is open or still folding ignores clicks, so an open category is shut by opening
    // another, not by a second click.
    if (_openState != ZuE_OPEN_STATE::Closed) return;
    // Comes before the fold starts, because the fold measures only rows that are active.
    OnOpen();
    StartRoutine(OpenEffect(ZuE_OPEN_STATE::Opened, {}), "OpenEffect");
    RaiseDeselect(this);
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::OnOpen() {
    ZuUIComponent::SetActive(_selectedSpriteObj.Get(), true);
    ZuUIComponent::SetActive(p_selectedObj(), true);
    const std::size_t count = _itemdata.fileDataList.size();
    // Stops at the data count, so rows kept from a longer list stay hidden.
    for (std::size_t i = 0; i < _itemList.size() && i < count; ++i)
        if (_itemList[i]) _itemList[i]->gameObject()->SetActive(true);
    // Opening a category also selects its first folder, which puts that folder's entry in the
    // content area.
    if (count > 0 && !_itemList.empty() && _itemList[0]) _itemList[0]->OnClick_Btn();
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::Deselect(const ZuUIL_CodexPopup_Wiki_CategoryItem* ignored) {
    if (ignored == this) return;
    for (const auto& row : _itemList)
        if (row) row->Deselect(nullptr);
    pf::Ref<ZuUIL_CodexPopup_Wiki_CategoryItem> me(this);
    // Ends a fold under way before the closing one starts, so that two routines do not set the
    // scale and state against each other.
    StopRoutine("OpenEffect");
    // The folder rows are hidden in the end action, not here, so they stay visible while the
    // category folds shut.
    StartRoutine(OpenEffect(ZuE_OPEN_STATE::Closed,
                            [me] {
                                if (me) me->OnClosed();
                            }),
                 "OpenEffect");
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::OnClosed() {
    // Keeps a late call from hiding the rows of a category that is open or folding.
    if (_openState != ZuE_OPEN_STATE::Closed) return;
    ZuUIComponent::SetActive(_selectedSpriteObj.Get(), false);
    ZuUIComponent::SetActive(p_selectedObj(), false);
    for (const auto& row : _itemList)
        if (row) row->gameObject()->SetActive(false);
    ZuUIL_CodexPopup_Wiki* wiki = WikiOf(*this);
    // The scroll view is laid out only while the wiki is active in the scene.
    if (wiki && wiki->gameObject()->ActiveInHierarchy())
        wiki->StartRoutine(wiki->RepositionScrollView(), "RepositionScrollView");
}

void ZuUIL_CodexPopup_Wiki_CategoryItem::UpdateUIForOpenState(float progress, bool reposition) {
    // The last step of a fold usually overshoots: 0.26 s of 0.25 s gives 1.04 when opening and
    // -0.04 when closing, held to 1 and 0.
    const float q = std::clamp(progress, 0.f, 1.f);
    pf::ui::Table* table = _fileItemTable.Get();
    if (table) table->gameObject()->transform()->SetLocalScale(pf::Vector3(1.f, q, 1.f));
    if (pf::Transform* selected = _selectedObjTr.Get()) selected->SetLocalScale(pf::Vector3(1.f, q, 1.f));
    float height = 0.f;
    if (!_itemdata.fileDataList.empty()) {
        // The background spans a base of 31 plus each active row and its padding. A selected
        // folder with 3 files (117) and a plain one without a file list (27.5) give 31 + 121 +
        // 31.5 = 183.5. Half open, the height is 91.75, cut to 91.
        height = 31.f;
        const float padding = table ? table->padding.y : 0.f;
        for (const auto& row : _itemList)
            if (row && row->gameObject()->ActiveInHierarchy()) height += row->GetItemSize() + 2.f * padding;
    }
    if (pf::ui::Widget* bg = _selectedObjBgWidget.Get()) bg->SetHeight(static_cast<int>(height * q));
    if (!reposition) return;
    if (table) table->Reposition();
    ZuUIL_CodexPopup_Wiki* wiki = WikiOf(*this);
    if (wiki && wiki->gameObject()->ActiveInHierarchy())
        wiki->StartRoutine(wiki->RepositionScrollView(), "RepositionScrollView");
}

// Runs one fold in either direction and leaves the row in the target state. Its first look is the
// opposite end: full size when closing, flat when opening.
pf::Routine ZuUIL_CodexPopup_Wiki_CategoryItem::OpenEffect(ZuE_OPEN_STATE target, std::function<void()> endAction) {
    const bool closing = target == ZuE_OPEN_STATE::Closed;
    _openState = ZuE_OPEN_STATE::Progress;
    float elapsed = 0.f;
    UpdateUIForOpenState(closing ? 1.f : 0.f, true);
    for (;;) {
        co_await pf::NextFrame{};
        // Tested before time is added, so the finished look is drawn one frame before the fold
        // ends. With frames of 0.1 s, the third brings 0.3 and full progress, and the fourth ends
        // the routine.
        if (elapsed > OPEN_TIME) {
            // Set before the end action, because OnClosed does its work only in the Closed state.
            _openState = target;
            if (endAction) endAction();
            co_return;
        }
        elapsed += pf::Time::DeltaTime();
        UpdateUIForOpenState(closing ? 1.f - elapsed / OPEN_TIME : elapsed / OPEN_TIME, true);
    }
}
