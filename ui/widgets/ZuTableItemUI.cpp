/*
 * Keeps a list node and its target's component pointing at each other, through SetIndex and the
 * destructor.
 */
#include "ui/widgets/ZuTableItemUI.h"

#include "platform/engine/SceneObject.h"

bool ZuTableItemUI::Set(const Parameter&) {
    throw dw::NotImplementedException("ZuTableItemUI.Set is not implemented for this item.");
}

ZuListItem::~ZuListItem() {
    // Another node may have taken the component since; its binding must survive.
    if (pf::SceneObject* target = Target.Get())
        if (auto* ui = target->GetComponent<ZuUIListItem>(); ui && ui->listItem == this) ui->listItem = nullptr;
}

void ZuListItem::SetIndex(int index) {
    if (index == Index) return;
    Index = index;
    if (pf::SceneObject* target = Target.Get())
        if (auto* ui = target->GetComponent<ZuUIListItem>()) ui->listItem = this;
}
