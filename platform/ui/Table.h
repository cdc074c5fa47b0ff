#pragma once
// Tables: stack children in `columns` columns (0 = one row), each cell the
// size of its child's widget bounds plus padding on every side; a column is
// as wide as its widest cell and a row as tall as its tallest. Direction Down
// puts the first row at the top and grows downward; Up grows upward.
// Sorting, hideInactive, keepWithinPanel and repositionNow work as the grid's.
#include <functional>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/ChildLayout.h"
#include "platform/ui/Widget.h"

namespace pf {
class Transform;
}

namespace pf::ui {

class Panel;

class Table : public ScriptBehaviour {
public:
    enum class Direction { Down, Up };
    using Sorting = ChildOrder;

    Table() = default;
    Table(const Table& other);

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    Pivot cellAlignment = Pivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    Vector2 padding{0.f, 0.f};
    std::function<bool(Transform*, Transform*)> onCustomSort;
    std::function<void()> onReposition;

    bool repositionNow = false;
    void SetRepositionNow(bool value) { repositionNow = value; }

    std::vector<Transform*> GetChildList();
    virtual void Reposition();

    void Start() override;
    void LateUpdate() override;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    virtual void Sort(std::vector<Transform*>& list);
    virtual void RepositionVariableSize(std::vector<Transform*>& children);

    bool initDone_ = false;
    Ref<Panel> panel_;
};

} // namespace pf::ui
