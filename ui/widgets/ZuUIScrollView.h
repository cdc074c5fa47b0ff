#pragma once
// The list widget of nearly every screen: a scroll view that owns a pool of
// items made from one template, binds them to a data list, keeps one
// selected data index and scrolls to an item on request.
//
// The container is found on the view's first child: the kit's grid, the
// kit's table or a ZuUIWrapContent (optionally with a ZuUI_CenterOnChild).
// - With a wrap content the view recycles: it makes only as many items as
//   fill the view plus a margin (GetMaxCountOfScrollViewItem), and the wrap
//   content rebinds them to other indices as they scroll out of view.
// - With a grid or a table alone it makes one item per entry.
// The pool only grows; a shorter list hides the surplus. Only Clear(true)
// destroys items.
//
// Call order of a screen: find the view; set p_findAlreadyItem(false) when
// the layout holds no pre-placed items; SetTemplate once; SetData whenever
// the list changes; SelectItem / MoveToItemPos as needed; Clear when done.
//
// Decided:
// - The view keeps a copy of the bound entries (each as std::any) and only
//   the address of the caller's list, to tell "the same list" from a new
//   one. Scrolling reads entries after SetData returned: reading the
//   caller's vector then would read freed memory once the caller drops or
//   grows it. Changes to the list show at the next SetData either way.
// - SetTemplate(name) instantiates the named template once, as an inactive
//   prototype owned by the view (destroyed with it): items are copies of
//   that object, as the engine's templates are not scene objects here.
#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Table;
} // namespace ui
} // namespace pf

class ZuUIWrapContent;
class ZuUI_CenterOnChild;
class ZuUIScrollViewItem;

class ZuUIScrollView : public pf::ui::ScrollView {
public:
    ZuUIScrollView() = default;
    ZuUIScrollView(const ZuUIScrollView& other);

    void SetTemplate(const std::string& name);
    void SetTemplate(pf::SceneObject* templateObject);

    // Binds the list (a copy of its entries); see the class comment.
    template <class T>
    void SetData(const std::vector<T>& data_list, bool isForceReposition = false, bool wantFirstItemClicked = false) {
        std::vector<std::any> entries;
        entries.reserve(data_list.size());
        for (const T& e : data_list) entries.emplace_back(e);
        BindList(&data_list, std::move(entries), isForceReposition, wantFirstItemClicked);
    }
    // Unbinds and hides every item; with isForce also destroys them and
    // drops the list.
    void Clear(bool isForce);
    // Re-lays the container and resets the scroll position to the start.
    void RePosition(bool nextUpdate);
    // Scrolls so that data index idx comes to the start of the view.
    void MoveToItemPos(int idx, bool isSpring = false, float strength = 0.f, bool executeRePosition = false);
    void SetCustomContainerPos(pf::Vector2 localPos);

    void SelectItem(int dataIdx);
    void SelectItem(ZuUIScrollViewItem* scrollViewItem);
    void SelectItem();
    void DeSelectAllItem(bool isSelected);
    bool IsSelectedItem(int dataIdx) const { return dataIdx == _curSelectedItemDataIdx; }
    int SelectedDataIdx() const { return _curSelectedItemDataIdx; }

    // The items of type T in pool order (only active and enabled ones with
    // isActiveObject); none (nullopt) when the view owns no item.
    template <class T>
    std::optional<std::vector<T*>> GetItemList(bool isActiveObject) const {
        if (_itemList.empty()) return std::nullopt;
        std::vector<T*> out;
        for (ZuUIScrollViewItem* item : LiveItems()) {
            T* t = dynamic_cast<T*>(item);
            if (!t) continue;
            if (isActiveObject && !IsActiveItem(item)) continue;
            out.push_back(t);
        }
        return out;
    }

    pf::ui::Grid* p_uiGrid() const { return _uiGrid.Get(); }
    pf::SceneObject* template_() const { return _template.Get(); }
    void p_findAlreadyItem(bool value) { _findAlreadyCreatedItem = value; }

    // The number of item objects the view makes for the bound list.
    int GetMaxCountOfScrollViewItem() const;
    // Every item object of the pool, in creation order (live ones).
    std::vector<ZuUIScrollViewItem*> LiveItems() const;
    int EntryCount() const { return static_cast<int>(_dataList.size()); }
    ZuUIWrapContent* WrapContents() const { return _wrapContents.Get(); }

    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;

    // Offsets by the kit's widget pivot (see the .cpp for the nine cases).
    static pf::Vector2 GetPosForPivot(pf::ui::Pivot pivot, pf::Vector2 offset);

protected:
    void Init();
    void UpdateContainerPos();
    bool CreateScrollViewItem();
    void OnInitializeItem(pf::SceneObject* go, int wrapIndex, int realIndex);
    pf::Vector3 GetLastPos() const;
    bool Vertical() const { return movement != Movement::Horizontal; }
    static bool IsActiveItem(const ZuUIScrollViewItem* item);

private:
    void BindList(const void* identity, std::vector<std::any> entries, bool isForceReposition,
                  bool wantFirstItemClicked);

    pf::Ref<pf::ui::Grid> _uiGrid;
    pf::Ref<ZuUIWrapContent> _wrapContents;
    pf::Ref<pf::ui::Table> _uiTable;
    pf::Ref<ZuUI_CenterOnChild> _centerOnChild;
    pf::Ref<pf::SceneObject> _template;
    pf::Ref<ZuUIScrollViewItem> _itemTemplate;
    // The prototype SetTemplate(name) made, destroyed with the view.
    pf::Ref<pf::SceneObject> ownedTemplate_;
    std::vector<pf::Ref<ZuUIScrollViewItem>> _itemList;
    bool _hasList = false;
    const void* _dataListId = nullptr;
    std::vector<std::any> _dataList;
    pf::Vector3 _defaultLocalPos{};
    bool _isInit = false;
    bool _useCustomContainerPos = false;
    int _curSelectedItemDataIdx = -1;
    bool _findAlreadyCreatedItem = true;
};
