#pragma once
// A button that unfolds and folds a child object ("FoldObject" unless set in
// the template) with its animator's "Select" and "DeSelect" states, asking
// the nearest kit table above it to lay its rows out again every frame while
// the state plays. It is folded and unselected whenever it is shown or
// hidden. Without an animator or a table nothing animates; the selection
// still flips.
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/base/ZuUIButton.h"

namespace pf {
class Animator;
class Transform;
namespace ui {
class Table;
}
} // namespace pf

class ZuUIFoldButton : public ZuUIButton {
public:
    void Awake() override;
    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }

    void Clear();
    void OnClickItem();
    pf::Routine PlaySelectAnimation(std::string state);

    bool p_isSelected() const { return _isSelected; }

    pf::Ref<pf::Transform> _foldTarget;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::ui::Table> _parentsTable;
    bool _isSelected = false;
};
