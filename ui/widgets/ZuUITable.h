#pragma once
// The kit's table as a list container: one item per entry from a template
// (named by the item class's ZuScrollViewItemAttribute marker or given),
// items kept for reuse, the surplus hidden, selection marks passed on to
// nested lists. Items are made by ZuUIManager.CreateUI under the table.
#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Table.h"
#include "ui/widgets/IZuItem.h"
#include "ui/widgets/ZuItemList.h"

class ZuUITable : public pf::ui::Table, public IZuRecursive {
public:
    ZuUITable() = default;
    ZuUITable(const ZuUITable& other) : pf::ui::Table(other) {}

    template <class TItem, class TInfo>
    void SetData(const std::vector<TInfo>& infoList) {
        const std::string name = dw::ZuItemList::TemplateFor(typeid(TItem));
        if (name.empty()) {
            _items.ReportMissingMarker(typeid(TItem));
            return;
        }
        SetData<TItem, TInfo>(name, infoList);
    }
    template <class TItem, class TInfo>
    void SetData(const std::string& templateName, const std::vector<TInfo>& infoList) {
        std::vector<std::any> infos(infoList.begin(), infoList.end());
        _items.Bind(infos, [this, &templateName]() -> IZuItem* { return CreateFunc<TItem>(templateName); },
                    [this] { Reposition(); });
    }
    // Selects the first item (even a hidden one).
    void SelectFirst();
    void SelectItem(IZuItem* item) override { _items.SelectItem(item); }
    void SelectInfo(const std::any& info) override { _items.SelectInfo(info); }
    template <class TInfo>
    void SelectInfo(const TInfo& info) {
        _items.SelectInfo(std::any(info));
    }
    void ActiveDrag() { _items.ActiveDrag(gameObject()); }
    std::vector<IZuItem*> Items() const { return _items.Items(); }

    std::unique_ptr<pf::Component> CloneComponent() const override;

private:
    template <class TItem>
    IZuItem* CreateFunc(const std::string& templateName) {
        pf::SceneObject* object = dw::ZuItemList::CreateUI(gameObject(), templateName);
        if (!object) return nullptr;
        TItem* item = object->GetComponent<TItem>();
        if (!item) item = object->AddComponent<TItem>();
        item->Init();
        return item;
    }
    dw::ZuItemList _items;
};
