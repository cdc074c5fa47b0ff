#pragma once
// The avatar room's titled list of rows (ZuUIL_SDRoom_TableUI<T>): a title
// ("Label_Name"), a table layout (the first among the children) and rows of
// the class T made from a row template under the table's object. The lab
// lists of the drop-down and the avatar lists of the lab info panel are
// built on it.
//
// - AddItem names the row "<row class>_<count before, two digits>" after
//   running its Initialize; a template that does not attach is logged.
// - RemoveItem(row, destroy) deactivates, detaches and destroys the row, so
//   ChildCount drops at once; RemoveAll repeats it ChildCount times.
// - Reposition lays the table out at the end of the frame, only while the
//   list is shown.
//
// The rows' parameters (SDRoomRowParameter) can print themselves as JSON, so
// a row handed a parameter of another kind names what it got in its log.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuTableItemUI.h"

namespace pf::ui {
class Label;
class Table;
} // namespace pf::ui

// A row parameter of the avatar room.
class SDRoomRowParameter : public ZuTableItemUI::Parameter {
public:
    virtual std::string ToJson() const = 0;
};

// The parameter as JSON: its own text, "{}" for a kind that has none.
std::string SDRoomParameterJson(const ZuTableItemUI::Parameter& param);
// The log and the hidden row of a row handed a parameter of the wrong kind.
void SDRoomRejectParameter(ZuTableItemUI& row, const ZuTableItemUI::Parameter& param);

class ZuUIL_SDRoom_TableUIBase : public ZuUIComponent {
public:
    ZuUIL_SDRoom_TableUIBase() = default;
    ZuUIL_SDRoom_TableUIBase(const ZuUIL_SDRoom_TableUIBase& other) : ZuUIComponent(other) {}

    void Initialize() override;
    // A template that is not registered is logged and kept: AddItem then fails.
    void SetItemTemplate(const std::string& name);
    const std::string& p_itemTemplate() const { return template_TableItem; }
    void SetTableName(const std::string& text);
    // The children of the table layout's object.
    int ChildCount() const;
    void Reposition();
    void SetPadding(float x, float y);
    void SetPaddingX(float x);
    void SetPaddingY(float y);

    pf::ui::Label* p_labelName() const { return label_Name.Get(); }
    pf::ui::Table* p_table() const { return table.Get(); }

protected:
    // A fresh row object under the table layout's object, none when it failed.
    pf::SceneObject* AttachRow() const;

    pf::Ref<pf::ui::Label> label_Name;
    pf::Ref<pf::ui::Table> table;
    std::string template_TableItem;
};

template <class T>
class ZuUIL_SDRoom_TableUI : public ZuUIL_SDRoom_TableUIBase {
public:
    ZuUIL_SDRoom_TableUI() = default;
    ZuUIL_SDRoom_TableUI(const ZuUIL_SDRoom_TableUI& other) : ZuUIL_SDRoom_TableUIBase(other) {}

    int ItemsCount() const { return static_cast<int>(items.size()); }
    const std::vector<pf::Ref<T>>& p_items() const { return items; }

    T* GetItem(int idx) const {
        if (idx < 0 || idx >= ItemsCount()) {
            ZuLogger::LogException(pf::IndexOutOfRangeException(pf::Format("Items Count[{0}] / idx[{1}]", ItemsCount(), idx)));
            return nullptr;
        }
        return items[static_cast<std::size_t>(idx)].Get();
    }
    T* operator[](int idx) const {
        if (items.empty()) return nullptr;
        if (idx < 0 || idx >= ItemsCount()) {
            ZuLogger::LogException(pf::IndexOutOfRangeException(pf::Format("Count[{0}] / Index[{1}]", ItemsCount(), idx)));
            return nullptr;
        }
        return items[static_cast<std::size_t>(idx)].Get();
    }
    T* FindItem(const std::function<bool(const T&)>& match) const {
        for (const pf::Ref<T>& row : items)
            if (T* item = row.Get(); item && match(*item)) return item;
        return nullptr;
    }

    T* AddItem() {
        pf::SceneObject* object = AttachRow();
        T* row = object ? object->GetComponent<T>() : nullptr;
        if (!row) {
            ZuLogger::LogException(std::runtime_error(
                pf::Format("[ZuUIL_SDRoom_TableUI] Failed to add {0} from [{1}]", T::CLASS_NAME, template_TableItem)));
            if (object) pf::DestroyImmediate(object);
            return nullptr;
        }
        row->Initialize();
        object->SetName(pf::Format("{0}_{1:00}", T::CLASS_NAME, ItemsCount()));
        items.emplace_back(row);
        return row;
    }

    bool RemoveItem(T* row, bool destroy) {
        if (!row) return false;
        bool removed = false;
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->Get() == row) {
                items.erase(it);
                removed = true;
                break;
            }
        if (removed && destroy) {
            pf::SceneObject* object = row->gameObject();
            object->SetActive(false);
            object->transform()->SetParent(nullptr);
            pf::Destroy(object);
        }
        return removed;
    }

    void RemoveAll(bool destroy) {
        for (int i = ChildCount(); i > 0; --i)
            if (!RemoveItem(items.empty() ? nullptr : items.front().Get(), destroy))
                ZuLogger::LogWarning("Failed to RemoveItem");
    }

protected:
    std::vector<pf::Ref<T>> items;
};
