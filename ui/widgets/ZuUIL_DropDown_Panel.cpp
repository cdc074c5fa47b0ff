/*
 * Fills a pool of rows from a list of entries, tracks which type is selected and closes itself
 * after a choice or a tap elsewhere. SetData runs Init if needed, tops up the pool, fills or hides
 * each row, then selects the first entry. Row clicks return through OnItemClick, which alone calls
 * the owner's callback. Enabling the object starts the tap watcher and disabling it stops the
 * watcher.
 */
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

#include <cmath>
#include <utility>

#include "core/app/ObjectSearch.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "ui/widgets/ZuUIL_DropDown_Item.h"

void ZuUIL_DropDown_Panel::Awake() { Init(); }

void ZuUIL_DropDown_Panel::Init() {
    if (_isInit) return;
    _isInit = true;
    _panel = GetComponent<pf::ui::Panel>();
    _itemGrid = ObjectSearch::FindComponent<pf::ui::Grid>(transform(), "Grid", true);
    pf::ui::Panel* panel = _panel.Get();
    if (!panel) ZuLogger::LogError("[ZuUIL_DropDown_Panel.Init] " + gameObject()->Name() + " has no panel");
    if (!_itemGrid) ZuLogger::LogError("[ZuUIL_DropDown_Panel.Init] " + gameObject()->Name() + " has no Grid");
    if (!panel) return;
    // The clip area is centred on its offset, so half the height down puts its top edge at the
    // panel's origin: a height of 40 gives an offset of -20 and a span from 0 to -40.
    panel->SetClipOffset(pf::Vector2(0.0f, -0.5f * panel->Height()));
    // Read once, before SetData lengthens the panel; measured later, the view would cover several
    // rows and every entry would come out too tall.
    _itemSize = panel->ViewSize();
    if (pf::ui::Grid* grid = _itemGrid.Get()) grid->cellHeight = _itemSize.y;
}

void ZuUIL_DropDown_Panel::SetData(const std::vector<DropDownData>& datas, pf::ui::LabelAlignment alignment) {
    if (datas.empty()) return;
    Init();
    // Decided: without a grid there is nowhere to put the items; the list
    // stays as it was (the missing grid was logged when the panel was made).
    pf::ui::Grid* grid = _itemGrid.Get();
    if (!grid) return;
    // Items that died with a scene change are no longer ours to show.
    std::erase_if(_itemList, [](const pf::Ref<ZuUIL_DropDown_Item>& item) { return !item; });
    // The pool only grows here. With 5 rows held and 3 entries nothing is created, rows 0 to 2 are
    // filled and rows 3 and 4 are hidden.
    while (_itemList.size() < datas.size()) {
        ZuUIL_DropDown_Item* item =
            ZuUIManager::Instance().CreateUI<ZuUIL_DropDown_Item>(grid->gameObject(), ITEM_TEMPLATE);
        if (!item) {
            // Decided: a missing item template shows the entries made so far;
            // asking again on every entry would log the same failure each time.
            ZuLogger::LogError(std::string("[ZuUIL_DropDown_Panel.SetData] no item from ") + ITEM_TEMPLATE);
            break;
        }
        _itemList.emplace_back(item);
    }
    int shown = 0;
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        // Not null here, since dead references were erased above and new ones were checked before
        // being stored.
        ZuUIL_DropDown_Item* item = _itemList[i].Get();
        if (i < datas.size()) {
            item->gameObject()->SetActive(true);
            item->Init();
            item->SetData(datas[i].type, datas[i].text, _itemSize,
                          [this](const dw::EnumRef& type) { OnItemClick(type); }, alignment);
            ++shown;
        } else {
            item->gameObject()->SetActive(false);
        }
    }
    grid->Reposition();
    // Selecting through the setter moves the mark without calling the owner's callback. The test
    // also covers an empty pool, where front() would be undefined, after the first row could not
    // be made.
    if (shown > 0) set_p_curSelectedType(_itemList.front()->p_type());
    if (pf::ui::Panel* panel = _panel.Get())
        panel->bottomAnchor.absolute = panel->topAnchor.absolute - shown * static_cast<int>(_itemSize.y);
}

void ZuUIL_DropDown_Panel::set_p_curSelectedType(dw::EnumRef type) {
    p_curSelectedType_ = std::move(type);
    // Hidden rows are visited too; a mark left on one does no harm, as SetData clears it before
    // the row is used again.
    for (const pf::Ref<ZuUIL_DropDown_Item>& ref : _itemList)
        if (ZuUIL_DropDown_Item* item = ref.Get()) item->ActiveSelectObj(item->p_type() == p_curSelectedType_);
}

void ZuUIL_DropDown_Panel::OnItemClick(const dw::EnumRef& type) {
    // Choosing the entry that is already selected just closes the list; the callback hears of
    // changes only.
    if (type != p_curSelectedType_) {
        set_p_curSelectedType(type);
        if (_itemClickCallback) {
            // Called through a copy, so the callback may install another one with
            // SetItemClickCallback while it runs.
            ItemClickCallback call = _itemClickCallback;
            call(p_curSelectedType_);
        }
    }
    gameObject()->SetActive(false);
}

void ZuUIL_DropDown_Panel::OnEnable() { StartRoutine(WatchTapOutside(), "WatchTapOutside"); }

// Without this stop, each reopening would leave one more watcher running.
void ZuUIL_DropDown_Panel::OnDisable() { StopAllRoutines(); }

// Only a row's own object counts, not its children. A null selection gives false, so the watcher
// treats it as a tap outside.
bool ZuUIL_DropDown_Panel::IsItemObject(pf::SceneObject* object) const {
    if (!object) return false;
    for (const pf::Ref<ZuUIL_DropDown_Item>& item : _itemList)
        if (item && item->gameObject() == object) return true;
    return false;
}

pf::Routine ZuUIL_DropDown_Panel::WatchTapOutside() {
    for (;;) {
        if (pf::Input::GetPrimaryPointerUp() && !pf::ui::UiCamera::IsOverUI() &&
            !IsItemObject(pf::ui::UiCamera::SelectedObject())) {
            co_await pf::NextFrame{};
            gameObject()->SetActive(false);
            co_return;
        }
        co_await pf::NextFrame{};
    }
}

void ZuUIL_DropDown_Panel::BuildTemplate(pf::SceneObject& root, int width, int height, pf::Transform* hangFrom) {
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->clipSoftness = pf::Vector2(0.0f, 0.0f);
    panel->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));
    if (hangFrom) {
        panel->leftAnchor.Set(hangFrom, 0.0f, -width / 2);
        // The remainder goes to the right side so that odd widths stay whole: 201 gives -100 and
        // 101.
        panel->rightAnchor.Set(hangFrom, 0.0f, width - width / 2);
        panel->topAnchor.Set(hangFrom, 0.0f, 0);
        panel->bottomAnchor.Set(hangFrom, 0.0f, -height);
    }
    pf::SceneObject* grid = pf::CreateChild(root, "Grid");
    // Puts the first cell's centre in the middle of the clip area that Init shifts down: -20 for a
    // height of 40.
    grid->transform()->SetLocalPosition(pf::Vector3(0.0f, -0.5f * static_cast<float>(height), 0.0f));
    auto* layout = grid->AddComponent<pf::ui::Grid>();
    layout->arrangement = pf::ui::Grid::Arrangement::Vertical;
    layout->cellWidth = static_cast<float>(width);
    layout->cellHeight = static_cast<float>(height);
    root.AddComponent<ZuUIL_DropDown_Panel>();
}
