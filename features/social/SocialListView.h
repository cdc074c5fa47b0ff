#pragma once
// The vertical list the quest screen and the mailbox share in their
// templates: a soft-clipped 940 x 480 "ScrollView" at (0, -40), items made
// by the screen; the quest list lays out every cell in its "Table", the
// mailbox's list, as long as the server's box, recycles the few rows that
// show from its "Grid".
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUIWrapContent.h"

inline constexpr float kSocialListWidth = 940.f;
inline constexpr float kSocialListHeight = 480.f;

inline pf::SceneObject* BuildSocialListClip(pf::SceneObject& root) {
    pf::SceneObject* view = dw::templates::Place(root, "ScrollView", 0, -40);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, kSocialListWidth, kSocialListHeight});
    return view;
}

inline ZuUIScrollView* BuildSocialList(pf::SceneObject& view) {
    auto* list = view.AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    return list;
}

inline ZuUIScrollView* BuildSocialRecyclingListView(pf::SceneObject& root, float rowHeight) {
    pf::SceneObject* view = BuildSocialListClip(root);
    pf::SceneObject* content = dw::templates::Place(*view, "Grid", 0, kSocialListHeight / 2 - rowHeight / 2);
    auto* grid = content->AddComponent<pf::ui::Grid>();
    grid->cellWidth = kSocialListWidth;
    grid->cellHeight = rowHeight;
    grid->maxPerLine = 1;
    content->AddComponent<ZuUIWrapContent>()->itemSize = static_cast<int>(rowHeight);
    return BuildSocialList(*view);
}

inline ZuUIScrollView* BuildSocialListView(pf::SceneObject& root) {
    pf::SceneObject* view = BuildSocialListClip(root);
    dw::templates::Place(*view, "Table", 0, 200)->AddComponent<pf::ui::Table>();
    return BuildSocialList(*view);
}
