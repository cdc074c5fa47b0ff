#include "ui/widgets/ZuUIScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "ui/widgets/ZuUIWrapContent.h"
#include "ui/widgets/ZuUI_CenterOnChild.h"

using pf::Mathf;
using pf::Vector2;
using pf::Vector3;

ZuUIScrollView::ZuUIScrollView(const ZuUIScrollView& other)
    : pf::ui::ScrollView(other), _template(other._template), _itemTemplate(other._itemTemplate),
      _findAlreadyCreatedItem(other._findAlreadyCreatedItem) {}

std::unique_ptr<pf::Component> ZuUIScrollView::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUIScrollView)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUIScrollView>(*this);
}

// --- creation ---

void ZuUIScrollView::Awake() {
    pf::ui::ScrollView::Awake();
    Init();
    if (_findAlreadyCreatedItem && (_uiGrid || _wrapContents || _uiTable) && transform()->ChildCount() > 0) {
        std::vector<ZuUIScrollViewItem*> found;
        ZuUIComponent::FindComponentsInChild<ZuUIScrollViewItem>(transform()->GetChild(0), found);
        for (ZuUIScrollViewItem* item : found) _itemList.emplace_back(item);
    }
    _defaultLocalPos = transform()->LocalPosition();
    scrollWheelFactor = 2.5f;
}

void ZuUIScrollView::OnDestroy() {
    if (pf::SceneObject* prototype = ownedTemplate_.Get()) pf::Destroy(prototype);
    pf::ui::ScrollView::OnDestroy();
}

void ZuUIScrollView::Init() {
    if (_isInit) return;
    _isInit = true;
    GetPanel();
    pf::SceneObject* first = transform()->ChildCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
    if (!_uiGrid && first) {
        _uiGrid = pf::Ref<pf::ui::Grid>(first->GetComponent<pf::ui::Grid>());
        if (pf::ui::Grid* grid = _uiGrid.Get()) grid->hideInactive = false;
    }
    if (!_wrapContents && first) {
        _wrapContents = pf::Ref<ZuUIWrapContent>(first->GetComponent<ZuUIWrapContent>());
        if (ZuUIWrapContent* wrap = _wrapContents.Get()) {
            wrap->onInitializeItem = [self = pf::Ref<ZuUIScrollView>(this)](pf::SceneObject* go, int w, int r) {
                if (ZuUIScrollView* view = self.Get()) view->OnInitializeItem(go, w, r);
            };
            wrap->hideInactive = false;
            wrap->cullContent = false;
            if (const pf::ui::Grid* grid = _uiGrid.Get())
                wrap->itemSize = static_cast<int>(movement == Movement::Horizontal ? grid->cellWidth : grid->cellHeight);
        }
    }
    if (!_uiTable && first) _uiTable = pf::Ref<pf::ui::Table>(first->GetComponent<pf::ui::Table>());
    if (!_centerOnChild && first) _centerOnChild = pf::Ref<ZuUI_CenterOnChild>(first->GetComponent<ZuUI_CenterOnChild>());
    UpdateContainerPos();
}

// --- container placement ---

Vector2 ZuUIScrollView::GetPosForPivot(pf::ui::Pivot pivot, Vector2 offset) {
    const float x = offset.x, y = offset.y;
    switch (pivot) {
    case pf::ui::Pivot::TopLeft: return {-x, y};
    case pf::ui::Pivot::Top: return {0.f, y};
    case pf::ui::Pivot::TopRight: return {x, y};
    case pf::ui::Pivot::Left: return {-x, 0.f};
    case pf::ui::Pivot::BottomLeft: return {-x, -y};
    // Decided: the other four keep the results layouts were made with; they
    // do not put the first cell at the matching centre or edge.
    case pf::ui::Pivot::Bottom: return {x, -y};
    case pf::ui::Pivot::Center:
    case pf::ui::Pivot::Right:
    case pf::ui::Pivot::BottomRight:
    default: return {x, y};
    }
}

namespace {
void PlaceAt(pf::Transform* t, Vector2 pos) {
    const Vector3 p = t->LocalPosition();
    t->SetLocalPosition(Vector3{pos.x, pos.y, p.z});
}
} // namespace

void ZuUIScrollView::UpdateContainerPos() {
    if (_useCustomContainerPos) return;
    pf::ui::Panel* panel = GetPanel();
    if (!panel) return;
    const Vector2 v = panel->ViewSize();
    if (pf::ui::Grid* grid = _uiGrid.Get()) {
        const Vector2 half{(v.x - grid->cellWidth) * 0.5f, (v.y - grid->cellHeight) * 0.5f};
        PlaceAt(grid->transform(), GetPosForPivot(grid->pivot, half));
    } else if (ZuUIWrapContent* wrap = _wrapContents.Get()) {
        const float s = float(wrap->itemSize);
        const Vector2 h{(v.x - s) * 0.5f, (v.y - s) * 0.5f};
        PlaceAt(wrap->transform(), movement == Movement::Horizontal ? Vector2{-h.x, 0.f} : Vector2{0.f, h.y});
    } else if (pf::ui::Table* table = _uiTable.Get()) {
        PlaceAt(table->transform(), GetPosForPivot(table->pivot, Vector2{v.x * 0.5f, v.y * 0.5f}));
    }
}

void ZuUIScrollView::SetCustomContainerPos(Vector2 localPos) {
    _useCustomContainerPos = true;
    pf::Transform* target = nullptr;
    if (_uiGrid) target = _uiGrid->transform();
    else if (_wrapContents) target = _wrapContents->transform();
    else if (_uiTable) target = _uiTable->transform();
    if (target) target->SetLocalPosition(Vector3{localPos.x, localPos.y, 0.f});
}

// --- the pool ---

int ZuUIScrollView::GetMaxCountOfScrollViewItem() const {
    const ZuUIWrapContent* wrap = _wrapContents.Get();
    if (!wrap) return EntryCount();
    const pf::ui::Panel* panel = GetPanel();
    const Vector2 v = panel ? panel->ViewSize() : Vector2{};
    const float length = Vertical() ? v.y : v.x;
    if (const pf::ui::Grid* grid = _uiGrid.Get()) {
        const float cell = Vertical() ? grid->cellHeight : grid->cellWidth;
        // Decided: a cell of no size fills no line (rather than dividing by 0).
        const float n = cell > 0.f ? length / cell : 0.f;
        const int lines = static_cast<int>(std::ceil(n)) + 1;
        return grid->maxPerLine == 0 ? lines : grid->maxPerLine * lines;
    }
    const float n = wrap->itemSize > 0 ? length / float(wrap->itemSize) : 0.f;
    // Half a item or more of overhang needs one more item to cover the wrap.
    return static_cast<int>(std::ceil(n)) + (n < Mathf::Round(n) ? 2 : 1);
}

std::vector<ZuUIScrollViewItem*> ZuUIScrollView::LiveItems() const {
    std::vector<ZuUIScrollViewItem*> out;
    out.reserve(_itemList.size());
    for (const auto& ref : _itemList)
        if (ZuUIScrollViewItem* item = ref.Get()) out.push_back(item);
    return out;
}

bool ZuUIScrollView::IsActiveItem(const ZuUIScrollViewItem* item) {
    return item->gameObject()->ActiveInHierarchy() && item->Enabled();
}

bool ZuUIScrollView::CreateScrollViewItem() {
    pf::Transform* parent = nullptr;
    if (_wrapContents) parent = _wrapContents->transform();
    else if (_uiTable) parent = _uiTable->transform();
    else if (_uiGrid) parent = _uiGrid->transform();
    ZuUIScrollViewItem* source = _itemTemplate.Get();
    if (!parent || !source) return false;
    ZuUIScrollViewItem* item = pf::Instantiate(source, parent);
    if (!item) return false;
    pf::SceneObject* go = item->gameObject();
    go->SetName(go->Name() + std::to_string(_itemList.size()));
    go->transform()->SetLocalScale(Vector3{1.f, 1.f, 1.f});
    go->transform()->SetLocalPosition(Vector3{0.f, 0.f, 0.f});
    item->Init();
    go->SetActive(true);
    _itemList.emplace_back(item);
    return true;
}

// --- templates ---

void ZuUIScrollView::SetTemplate(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Template* source = resources ? resources->LoadTemplate(name) : nullptr;
    pf::SceneObject* prototype = nullptr;
    if (source) {
        // Built inactive, so nothing of the prototype itself runs.
        prototype = pf::Instantiate(source);
        // Named as the template, so items read "<name>(Clone)<index>" as
        // copies of a template do: scripted paths (the tutorials) name them so.
        if (prototype) {
            prototype->SetName(name);
            prototype->SetActive(false);
        }
    }
    if (pf::SceneObject* old = ownedTemplate_.Get()) pf::Destroy(old);
    ownedTemplate_ = pf::Ref<pf::SceneObject>(prototype);
    SetTemplate(prototype);
}

void ZuUIScrollView::SetTemplate(pf::SceneObject* templateObject) {
    _template = pf::Ref<pf::SceneObject>(templateObject);
    _itemTemplate = pf::Ref<ZuUIScrollViewItem>(templateObject ? templateObject->GetComponent<ZuUIScrollViewItem>() : nullptr);
}

// --- binding ---

void ZuUIScrollView::BindList(const void* identity, std::vector<std::any> entries, bool isForceReposition,
                              bool wantFirstItemClicked) {
    Init();
    if (!_template || !_itemTemplate) {
        ZuLogger::LogError(std::string("[ZuUIScrollView.SetData] ") + (!_template ? "template" : "_itemTemplate") +
                           " is null: call SetTemplate before SetData.");
        return;
    }
    bool reposition = isForceReposition || !_hasList || identity != _dataListId;
    _hasList = true;
    _dataListId = identity;
    _dataList = std::move(entries);
    _curSelectedItemDataIdx = -1;

    const int entryCount = EntryCount();
    const int poolSize = GetMaxCountOfScrollViewItem();
    while (static_cast<int>(_itemList.size()) < entryCount && static_cast<int>(_itemList.size()) < poolSize) {
        // A view without a container cannot make items; stop rather than spin.
        if (!CreateScrollViewItem()) break;
        reposition = true;
    }

    if (ZuUIWrapContent* wrap = _wrapContents.Get()) {
        if (reposition) wrap->ResetChildPositionsNow();
        const pf::ui::Grid* grid = _uiGrid.Get();
        if (entryCount < 2 || (grid && grid->maxPerLine >= entryCount)) {
            wrap->minIndex = -1;
            wrap->maxIndex = 0;
        } else {
            wrap->minIndex = 0;
            wrap->maxIndex = entryCount - 1;
            if (grid) wrap->maxIndex = grid->maxPerLine == 0 ? 0 : (entryCount - 1) / grid->maxPerLine;
        }
        // While the flag is set every child is rebound where it stands and
        // nothing moves: a call without reposition refreshes in place.
        wrap->SetFirstTime(true);
        if (reposition) RePosition(false);
        else wrap->Wrap();
        wrap->SetFirstTime(false);
    } else {
        int i = 0;
        for (ZuUIScrollViewItem* item : LiveItems()) {
            if (i < entryCount) {
                item->gameObject()->SetActive(true);
                item->Init();
                const ZuUIScrollViewItem::Data record{i, _dataList[static_cast<size_t>(i)]};
                item->SetData(&record);
                ++i;
            } else {
                item->gameObject()->SetActive(false);
            }
        }
        RePosition(false);
    }

    if (wantFirstItemClicked) {
        SelectItem(0);
        // Decided: only a shown item is clicked. Hidden surplus items keep
        // their last binding, so an empty list would otherwise click an item
        // for an entry that no longer exists.
        for (ZuUIScrollViewItem* item : LiveItems())
            if (entryCount > 0 && item->p_dataIdx() == 0 && item->gameObject()->ActiveInHierarchy()) {
                item->OnClick_Btn();
                break;
            }
    }
}

void ZuUIScrollView::OnInitializeItem(pf::SceneObject* go, int /*wrapIndex*/, int realIndex) {
    if (realIndex < 0 || !_hasList || !go) return;
    if (realIndex >= EntryCount()) {
        go->SetActive(false);
        return;
    }
    go->SetActive(true);
    ZuUIScrollViewItem* item = go->GetComponent<ZuUIScrollViewItem>();
    if (!item) return;
    const bool known = std::any_of(_itemList.begin(), _itemList.end(), [item](const auto& r) { return r.Get() == item; });
    if (!known) _itemList.emplace_back(item);
    item->_data = ZuUIScrollViewItem::Data{realIndex, _dataList[static_cast<size_t>(realIndex)]};
    // A copy of its own: an item that clears itself while it takes the data
    // (a first-use set-up, say) drops its binding, and the entry with it.
    const std::any data = item->_data->data;
    item->SetData(data);
}

void ZuUIScrollView::Clear(bool isForce) {
    if (isForce) {
        _hasList = false;
        _dataListId = nullptr;
        _dataList.clear();
        for (ZuUIScrollViewItem* item : LiveItems()) {
            item->Clear();
            // Off the container first, so the re-collection below no longer
            // sees an object that is only marked for destruction.
            pf::SceneObject* go = item->gameObject();
            go->transform()->SetParent(nullptr, false);
            pf::Destroy(go);
        }
        if (ZuUIWrapContent* wrap = _wrapContents.Get()) wrap->ResetChildPositionsNow();
        _itemList.clear();
    } else {
        for (ZuUIScrollViewItem* item : LiveItems()) {
            item->Clear();
            item->gameObject()->SetActive(false);
        }
    }
}

void ZuUIScrollView::RePosition(bool nextUpdate) {
    if (pf::ui::Table* table = _uiTable.Get()) {
        if (nextUpdate) table->repositionNow = true;
        else table->Reposition();
    }
    if (pf::ui::Grid* grid = _uiGrid.Get()) {
        if (nextUpdate) grid->repositionNow = true;
        else grid->Reposition();
    }
    if (ZuUIWrapContent* wrap = _wrapContents.Get()) wrap->ResetChildPositionsNow();
    ResetPosition();
}

// --- scrolling to an item ---

Vector3 ZuUIScrollView::GetLastPos() const {
    const ZuUIWrapContent* wrap = _wrapContents.Get();
    const pf::ui::Panel* panel = GetPanel();
    if (!wrap || !panel) return _defaultLocalPos;
    const Vector2 v = panel->ViewSize();
    const float content = float(wrap->itemSize) * float(EntryCount());
    // Decided: the furthest rest is the rest position plus the overflow of
    // the content, measured from where the view rests (for vertical lists
    // too), and a list shorter than the view has no overflow: it keeps its
    // rest instead of being pushed the wrong way.
    if (!Vertical()) {
        const float overflow = std::max(0.f, content - float(static_cast<int>(v.x)));
        return _defaultLocalPos + Vector3{-overflow, 0.f, 0.f};
    }
    const float overflow = std::max(0.f, content - float(static_cast<int>(v.y)));
    return _defaultLocalPos + Vector3{0.f, overflow, 0.f};
}

void ZuUIScrollView::MoveToItemPos(int idx, bool isSpring, float strength, bool executeRePosition) {
    // Decided: with no entry there is no item to scroll to (and no range to
    // clamp the index into): nothing moves.
    if (EntryCount() == 0) return;
    Vector3 p = _defaultLocalPos;
    if (executeRePosition) {
        RePosition(false);
        p = transform()->LocalPosition();
    }
    idx = std::clamp(idx, 0, EntryCount() - 1);
    if (const ZuUIWrapContent* wrap = _wrapContents.Get()) {
        const float s = float(wrap->itemSize);
        const Vector3 last = GetLastPos();
        if (Vertical()) {
            p.y += float(idx) * s;
            if (last.y < p.y) p.y = last.y;
        } else {
            p.x -= float(idx) * s;
            if (last.x > p.x) p.x = last.x;
        }
    } else if (const pf::ui::Grid* grid = _uiGrid.Get()) {
        if (ZuUI_CenterOnChild* centre = _centerOnChild.Get()) {
            centre->ShowItemIdxForCenterOnClick(idx);
            return;
        }
        if (Vertical()) p.y += grid->cellHeight * float(idx);
        else p.x -= grid->cellWidth * float(idx);
    } else {
        return;
    }
    if (!isSpring) {
        MoveRelative(p - transform()->LocalPosition());
        return;
    }
    pf::ui::SpringPanel::Stop(gameObject());
    // Decided: a spring needs a positive strength to land; 0 (and, below
    // it, what would never converge) takes the default of 10.
    if (!(strength > 0.f)) strength = 10.f;
    // Far targets move with a softer spring, never below half the strength.
    strength = std::clamp(strength - 0.05f * strength * float(idx), 0.5f * strength, strength);
    pf::ui::SpringPanel::Begin(gameObject(), p, strength);
}

// --- selection ---

void ZuUIScrollView::SelectItem(int dataIdx) {
    _curSelectedItemDataIdx = dataIdx;
    for (ZuUIScrollViewItem* item : LiveItems())
        if (item->IsBound()) item->_SelectItem(item->p_dataIdx() == dataIdx);
}

void ZuUIScrollView::SelectItem(ZuUIScrollViewItem* scrollViewItem) {
    for (ZuUIScrollViewItem* item : LiveItems()) item->OnSelected(item == scrollViewItem);
}

void ZuUIScrollView::SelectItem() {
    for (ZuUIScrollViewItem* item : LiveItems()) item->OnSelected(false);
}

void ZuUIScrollView::DeSelectAllItem(bool isSelected) {
    for (ZuUIScrollViewItem* item : LiveItems())
        if (item->IsBound()) item->_SelectItem(isSelected);
    _curSelectedItemDataIdx = -1;
}
