/*
 * Keeps a set of item objects in step with a list of entries and spreads a selection over them.
 * Bind reuses living items, creates what is lacking and hides the surplus. The selection calls and
 * ActiveDrag work on the living items that Items returns, and selection also descends into nested
 * lists.
 */
#include "ui/widgets/ZuItemList.h"

#include <algorithm>

#include "core/app/ZuAttributeManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/ZuUIUtill.h"

namespace dw {

std::vector<IZuItem*> ZuItemList::Items() const {
    std::vector<IZuItem*> out;
    out.reserve(_itemList.size());
    // The raw item pointer cannot tell whether its object still exists, so the Ref beside it is
    // asked first.
    for (const Entry& e : _itemList)
        if (e.life) out.push_back(e.item);
    return out;
}

std::string ZuItemList::TemplateFor(const std::type_info& itemClass) {
    return ZuAttributeManager::Instance().GetScrollViewItemTemplates(itemClass);
}

pf::SceneObject* ZuItemList::CreateUI(pf::SceneObject* parent, const std::string& templateName) {
    pf::SceneObject* object = ZuUIManager::Instance().CreateUI(parent, templateName);
    ZuUIUtill::InitializeTransform(object);
    return object;
}

void ZuItemList::ReportMissingMarker(const std::type_info& itemClass) {
    ZuLogger::LogError("[ZuItemList.SetData] " + PlainClassName(itemClass) +
                       " carries no template marker: declare ZuScrollViewItemAttribute on the item class.");
    // Items from an earlier binding are hidden, so no old entries stay on show.
    for (IZuItem* item : Items()) item->SetActive(false);
}

void ZuItemList::Bind(const std::vector<std::any>& infos, const std::function<IZuItem*()>& create,
                      const std::function<void()>& relayout) {
    // Items destroyed from outside drop out; the rest are reused.
    std::erase_if(_itemList, [](const Entry& e) { return !e.life; });
    while (_itemList.size() < infos.size()) {
        IZuItem* item = create();
        // A failed creation ends the loop, which would otherwise never finish. The count check
        // below then returns before any SetData, so existing items keep their earlier content.
        if (!item) break;
        _itemList.push_back({item, pf::Ref<pf::Component>(item->AsComponent())});
    }
    if (_itemList.size() < infos.size()) {
        ZuLogger::LogError("List Count Not Matched");
        return;
    }
    for (size_t i = 0; i < _itemList.size(); ++i) {
        IZuItem* item = _itemList[i].item;
        // With five items and three entries, items 0 to 2 are filled and 3 and 4 are hidden, kept
        // for a longer list later.
        if (i < infos.size()) {
            item->SetActive(true);
            item->SetData(infos[i]);
        } else {
            item->SetActive(false);
        }
    }
    // Runs after the loop, when it is settled which items are active.
    if (relayout) relayout();
}

void ZuItemList::SelectItem(IZuItem* item) {
    const std::vector<IZuItem*> items = Items();
    if (items.empty()) {
        ZuLogger::LogError("_itemList is Null or Count Zero");
        return;
    }
    for (IZuItem* x : items) {
        // Every other item is deselected in the same pass, so a null item clears the selection.
        x->SetSelect(x == item);
        IZuRecursive* nested = nullptr;
        // The nested list gets the same item, so it also drops its old selection when the chosen
        // item lies elsewhere.
        if (x->TryGetRecursiveUI(nested) && nested) nested->SelectItem(item);
    }
}

void ZuItemList::SelectInfo(const std::any& info) {
    const std::vector<IZuItem*> items = Items();
    if (items.empty()) {
        ZuLogger::LogError("_itemList is Null or Count Zero");
        return;
    }
    for (IZuItem* x : items) {
        // Selection goes by value here, so several items can be selected at once if they match the
        // info.
        x->SetSelect(x->IsMatchingInfo(info));
        IZuRecursive* nested = nullptr;
        if (x->TryGetRecursiveUI(nested) && nested) nested->SelectInfo(info);
    }
}

bool ZuItemList::SelectFirst() {
    const std::vector<IZuItem*> items = Items();
    if (items.empty()) return false;
    SelectItem(items.front());
    return true;
}

void ZuItemList::ActiveDrag(pf::SceneObject* container) {
    // A null container leaves the flag unset, so a later call can still do the work; after one
    // full pass further calls return here.
    if (_isActiveDrag || !container) return;
    pf::ui::Panel* panel = container->GetComponentInParent<pf::ui::Panel>(true);
    pf::ui::ScrollView* view = panel ? panel->gameObject()->GetComponent<pf::ui::ScrollView>() : nullptr;
    for (IZuItem* item : Items()) {
        pf::SceneObject* go = item->GetSceneObject();
        auto* relay = go->GetComponent<pf::ui::DragScrollView>();
        // An existing relay is reused, so an item does not collect a second one. Without a panel
        // or scroll view above the container the relay's target is null.
        if (!relay) relay = go->AddComponent<pf::ui::DragScrollView>();
        relay->scrollView = pf::Ref<pf::ui::ScrollView>(view);
    }
    _isActiveDrag = true;
}

} // namespace dw
