#pragma once
// The vertical list the quest screen and the mailbox share in their
// templates: a soft-clipped 940 x 480 "ScrollView" at (0, -40) with its
// "Table", items made by the screen.
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

inline ZuUIScrollView* BuildSocialListView(pf::SceneObject& root) {
    pf::SceneObject* view = dw::templates::Place(root, "ScrollView", 0, -40);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 940.f, 480.f});
    dw::templates::Place(*view, "Table", 0, 200)->AddComponent<pf::ui::Table>();
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    return list;
}
