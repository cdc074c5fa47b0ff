/*
 * Feeds a long data list through a small pool of item objects by working out each object's row
 * from its position. Init builds the pool from the panel's clip size; SetItemList stores the data,
 * and SetRealItemCount shows as many items as there are rows and sets the index limits. Reset then
 * lays the items out, and UpdateItem fills them. Set onUpdateItem before SetItemList, and let Init
 * run first, since the pool size decides whether recycling is on.
 */
#include "ui/studio/OvikWrapContent.h"

#include <algorithm>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

// Answers false while no scroll view is known, which callers then treat as horizontal.
bool OvikWrapContent::IsVertical() const {
    const pf::ui::ScrollView* sv = scrollView_.Get();
    return sv && sv->movement == pf::ui::ScrollView::Movement::Vertical;
}

void OvikWrapContent::OnEnable() {
    pf::ui::WrapContent::OnEnable();
    Init();
}

void OvikWrapContent::Init() {
    pf::ui::Panel* panel = gameObject()->GetComponentInParent<pf::ui::Panel>(true);
    if (!panel) {
        ZuLogger::LogError("[OvikWrapContent.Init] " + gameObject()->Name() + " must lie under a panel");
        return;
    }
    pf::ui::ScrollView* sv = gameObject()->GetComponentInParent<pf::ui::ScrollView>(true);
    if (!sv) {
        ZuLogger::LogError("[OvikWrapContent.Init] " + gameObject()->Name() + " must lie under a scroll view");
        return;
    }
    // Stored before IsVertical is asked below; otherwise a vertical list would be measured by its
    // clip width.
    scrollView_ = pf::Ref<pf::ui::ScrollView>(sv);

    const pf::Vector4 clip = panel->BaseClipRegion();
    const float visible = IsVertical() ? clip.w : clip.z;
    // Decided: an item size of 0 or less makes no items (one per unit would
    // be a runaway); the kit's wrap pass ignores such a list too.
    const int needed = itemSize > 0 ? static_cast<int>(std::ceil(visible / float(itemSize))) + 1 : 0;

    // Rebuilt from the children, so items made by an earlier run are counted again and the pool
    // does not grow on each showing.
    objList.clear();
    pf::Transform* me = transform();
    for (int i = 0; i < me->ChildCount(); ++i) objList.emplace_back(me->GetChild(i)->gameObject());
    pf::SceneObject* original = templateObject.Get();
    while (original && static_cast<int>(objList.size()) < needed) {
        pf::SceneObject* item = pf::Instantiate(original, me);
        item->transform()->SetLocalScale(pf::Vector3(1.f, 1.f, 1.f));
        item->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
        item->SetName(pf::Format("{0}_{1:00}", original->Name(), static_cast<int>(objList.size())));
        objList.emplace_back(item);
    }
}

void OvikWrapContent::SetItemList(ItemList items) {
    if (!onUpdateItem) {
        ZuLogger::LogError("onUpdateItem이 정의되지 않았습니다.");
        return;
    }
    list_ = std::move(items);
    // Tells an empty list from none: after an empty SetItemList, list() gives a pointer to an
    // empty vector, not null.
    hasList_ = true;
    const int count = static_cast<int>(list_.size());
    // Runs after list_ is replaced, because laying the items out may already ask UpdateItem for
    // rows.
    SetRealItemCount(count);
    if (count > static_cast<int>(objList.size())) {
        SetEnabled(true);
    } else {
        if (pf::ui::ScrollView* sv = scrollView_.Get()) sv->restrictWithinPanel = true;
        SetEnabled(false);
    }
}

void OvikWrapContent::SetRealItemCount(int count) {
    // Covers a call made before Init found the scroll view, so that the direction below is the
    // real one.
    if (!scrollView_) scrollView_ = pf::Ref<pf::ui::ScrollView>(gameObject()->GetComponentInParent<pf::ui::ScrollView>(true));
    for (auto& o : objList)
        if (o) o->SetActive(false);
    const int shown = std::min(count, static_cast<int>(objList.size()));
    for (int i = 0; i < shown; ++i)
        if (objList[static_cast<size_t>(i)]) objList[static_cast<size_t>(i)]->SetActive(true);
    cullContent = false;
    if (IsVertical()) {
        // Vertical rows lie at negative y, so the limits are negative too: 20 rows give -19 to 0,
        // where a horizontal list has 0 to 19.
        minIndex = 1 - count;
        maxIndex = 0;
    } else {
        minIndex = 0;
        maxIndex = count - 1;
    }
    Reset();
}

void OvikWrapContent::Reset() {
    if (FirstTime()) {
        SortAlphabetically();
        Wrap();
        SetFirstTime(false);
    }
    if (pf::ui::ScrollView* sv = scrollView_.Get()) {
        ResetChildPositions();
        sv->ResetPosition();
    }
}

void OvikWrapContent::UpdateItem(pf::Transform* item, int /*index*/) {
    if (!item || itemSize == 0) return;
    const pf::Vector3 at = item->LocalPosition();
    const float size = float(itemSize);
    // The row comes from the position, not from the index passed in. With items of 120, y = -360
    // gives row 3, while y = 120 gives -1 and is dropped below.
    const int dataIndex = IsVertical() ? -static_cast<int>(std::nearbyint(at.y / size))
                                       : static_cast<int>(std::nearbyint(at.x / size));
    if (!onUpdateItem || dataIndex < 0 || !hasList_ || dataIndex >= static_cast<int>(list_.size())) return;
    onUpdateItem(item, list_[static_cast<size_t>(dataIndex)]);
}

std::unique_ptr<pf::Component> OvikWrapContent::CloneComponent() const {
    return std::make_unique<OvikWrapContent>(*this);
}

// Each reference the copy carries must pass through remap; a new pf::Ref member needs its line
// here.
void OvikWrapContent::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ui::WrapContent::RemapClonedReferences(remap);
    pf::RemapClonedRef(templateObject, remap);
    for (auto& o : objList) pf::RemapClonedRef(o, remap);
    pf::RemapClonedRef(scrollView_, remap);
}
