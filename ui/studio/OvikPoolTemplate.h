#pragma once
// Copies of one row template under a kit grid or table, handed out and freed
// again without ever being destroyed.
//
// - GetPoolTemplate: the first copy that is not handed out; when all are,
//   a new copy of `poolTemplate` under the grid's object (else the table's),
//   made with the kit's add-child (parent's layer, local position zero, no
//   rotation, scale one). The copy is not marked as handed out: the caller
//   calls its Init(). Without a grid or table the pool logs that it has no
//   parent and hands out nothing.
// - Clear frees every copy (inactive, not dirty); Hide / Show only change
//   their activity.
// - Sort orders the table (else the grid) by the order number every copy
//   carries, ascending, and lays it out again.
//
// Decided:
// - A missing template, or a template whose copy carries no
//   OvikPoolTemplateEntry, is logged naming the pool's object and the
//   template; the useless copy is destroyed again and nothing is handed out,
//   so a broken template never leaves half-made rows behind.
// - Copies destroyed by someone else (their parent went with a scene) drop
//   out of the list the next time it is read, instead of being handed out
//   as dead entries.
// - Sort puts a child that carries no entry of this pool after every entry
//   (logged once per Sort): the comparison must stay a strict ordering.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Grid;
class Table;
} // namespace pf::ui

class OvikPoolTemplateEntry;

class OvikPoolTemplate : public pf::ScriptBehaviour {
public:
    class IPoolTemplateOrder {
    public:
        virtual ~IPoolTemplateOrder() = default;
        virtual void SetOrder(int order) = 0;
        virtual int GetOrder() const = 0;
        virtual void Clear() = 0;
    };

    const std::vector<pf::Ref<OvikPoolTemplateEntry>>& GetEntries();
    OvikPoolTemplateEntry* GetPoolTemplate();
    void Hide();
    void Show();
    void Sort();
    IPoolTemplateOrder* GetOrder(pf::Transform* transform);
    void Clear();

    // Set on the object when it is built.
    pf::Ref<pf::SceneObject> poolTemplate;
    pf::Ref<pf::ui::Grid> grid;
    pf::Ref<pf::ui::Table> table;

private:
    void DropDead();
    OvikPoolTemplateEntry* EntryOf(const pf::Transform* transform) const;
    bool Before(pf::Transform* a, pf::Transform* b) const;
    void LogStrangers(pf::SceneObject* parent) const;

    std::vector<pf::Ref<OvikPoolTemplateEntry>> entries;
};

// On every copy of a pool's template.
class OvikPoolTemplateEntry : public pf::ScriptBehaviour, public OvikPoolTemplate::IPoolTemplateOrder {
public:
    void Init();
    void Clear() override;
    bool IsDirty() const { return isDirty; }
    void SetOrder(int value) override { order = value; }
    int GetOrder() const override { return order; }

private:
    int order = 0;
    bool isDirty = false;
};
