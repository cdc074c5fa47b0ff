#include "ui/widgets/ZuUIScrollViewItem.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "ui/widgets/ZuUIScrollView.h"

ZuUIScrollViewItem::ZuUIScrollViewItem(const ZuUIScrollViewItem& other) : pf::ui::DragScrollView(other) {}

void ZuUIScrollViewItem::Init() {
    pf::SceneObject* parent = gameObject()->Parent();
    scrollView = pf::Ref<pf::ui::ScrollView>(parent ? parent->GetComponentInParent<pf::ui::ScrollView>(true) : nullptr);
    _Init();
}

void ZuUIScrollViewItem::SetData(const Data* data) {
    if (!data) return;
    _data = *data;
    SetData(_data->data);
}


ZuUIScrollView* ZuUIScrollViewItem::OwnerView() { return dynamic_cast<ZuUIScrollView*>(scrollView.Get()); }

bool ZuUIScrollViewItem::IsSelectedItem() {
    ZuUIScrollView* view = OwnerView();
    return _data && view && view->IsSelectedItem(_data->dataIdx);
}

void ZuUIScrollViewItem::SelectItem() {
    if (ZuUIScrollView* view = OwnerView(); _data && view) view->SelectItem(_data->dataIdx);
}

void ZuUIScrollViewItem::SelectItem(int selectedItemDataIdx) {
    if (_data) _SelectItem(_data->dataIdx == selectedItemDataIdx);
}

void ZuUIScrollViewItem::SelectItem(bool isSelected) {
    if (_data) _SelectItem(isSelected);
}

void ZuUIScrollViewItem::_Select() {
    if (ZuUIScrollView* view = OwnerView()) view->SelectItem(this);
}

void ZuUIScrollViewItem::Clear() {
    _data.reset();
    _Clear();
}

void ZuUIScrollViewItem::OnClick_Btn() { _OnClick_Btn(); }
