#pragma once
// A screen component with a typed set operation: each subclass overrides Set
// for its own parameter record (derived from Parameter) and answers whether
// it took it. The base has no parameter type and raises a not-implemented
// failure to the caller.
#include "platform/lib/Exceptions.h"
#include "ui/ZuUIComponent.h"

namespace dw {
PF_DECLARE_EXCEPTION(NotImplementedException, pf::SystemException, "System.NotImplementedException");
}

class ZuTableItemUI : public ZuUIComponent {
public:
    // The empty base of the parameter records.
    class Parameter {
    public:
        virtual ~Parameter() = default;
    };

    ZuTableItemUI() = default;
    ZuTableItemUI(const ZuTableItemUI& other) : ZuUIComponent(other) {}

    virtual bool Set(const Parameter& param);
};

// A node of a doubly linked list, bound to an object through that object's
// ZuUIListItem. No screen uses it at present.
class ZuListItemBase {
public:
    virtual ~ZuListItemBase() = default;
    ZuListItemBase* prev = nullptr;
    ZuListItemBase* next = nullptr;
};

class ZuUIListItem;

class ZuListItem : public ZuListItemBase {
public:
    ZuListItem() = default;
    ZuListItem(const ZuListItem&) = delete;
    ZuListItem& operator=(const ZuListItem&) = delete;
    // Decided: a node that dies unbinds itself from its target's component,
    // so the component never holds a dangling node.
    ~ZuListItem() override;

    int Index = -1;
    pf::Ref<pf::SceneObject> Target;

    // A different index is stored and, with a target, this node becomes the
    // listItem of the target's ZuUIListItem.
    void SetIndex(int index);
};

class ZuUIListItem : public pf::ScriptBehaviour {
public:
    ZuUIListItem() = default;
    ZuUIListItem(const ZuUIListItem& other) : pf::ScriptBehaviour(other) {}

    ZuListItem* listItem = nullptr;
    // The node's Index; -1 without a node.
    int index() const { return listItem ? listItem->Index : -1; }
    void SetData(pf::Object* data) { _SetData(data); }

protected:
    virtual void _SetData(pf::Object* /*data*/) {}
};
