#pragma once
// The item list that ZuUIGrid and ZuUITable share: one item per entry, made
// from a template on demand and kept for reuse, bound in order, the surplus
// hidden; selection by item or by info, passed on to nested lists; drag
// forwarding to the surrounding scroll view.
#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/widgets/IZuItem.h"

namespace pf {
class Component;
class SceneObject;
} // namespace pf

namespace dw {

class ZuItemList {
public:
    // The live items in creation order.
    std::vector<IZuItem*> Items() const;
    int Count() const { return static_cast<int>(Items().size()); }

    // No template name: logs that the item class carries no marker and
    // hides every item.
    void ReportMissingMarker(const std::type_info& itemClass);
    // The template name the item class's marker gives (empty without one).
    static std::string TemplateFor(const std::type_info& itemClass);
    // ZuUIManager.CreateUI: the template's instance under `parent`.
    static pf::SceneObject* CreateUI(pf::SceneObject* parent, const std::string& templateName);
    // Grows with `create` (none ends the growth), binds entries in order,
    // hides the rest, then runs `relayout`. Fewer items than entries logs
    // "List Count Not Matched" and binds nothing.
    void Bind(const std::vector<std::any>& infos, const std::function<IZuItem*()>& create,
              const std::function<void()>& relayout);

    void SelectItem(IZuItem* item);
    void SelectInfo(const std::any& info);
    // The first item, hidden or not, through SelectItem; false without one.
    bool SelectFirst();
    // Once: every item forwards its drags to the scroll view of the panel
    // that holds `container`.
    void ActiveDrag(pf::SceneObject* container);
    bool IsActiveDrag() const { return _isActiveDrag; }

private:
    struct Entry {
        IZuItem* item;
        pf::Ref<pf::Component> life;
    };
    std::vector<Entry> _itemList;
    bool _isActiveDrag = false;
};

} // namespace dw
