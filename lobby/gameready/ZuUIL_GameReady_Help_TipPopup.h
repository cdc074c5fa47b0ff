#pragma once
// The item list of one supply box (template "UIL_GameReady_Help_TipPopup"),
// opened from the help popup with a list of text keys (std::vector of
// std::string): one row per key, a copy of the hidden row "LabelItem" under
// the grid, showing the key's text or nothing when the text database lacks
// it. Closing destroys the rows, so each opening builds its own.
#include <any>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
}
} // namespace pf
class ZuUIScrollView;

class ZuUIL_GameReady_Help_TipPopup : public ZuUIPopup {
public:
    static constexpr float kContentX = -507.5f;
    static constexpr float kContentY = 215.5f;

    ZuUIL_GameReady_Help_TipPopup() = default;
    // A copy finds its own children.
    ZuUIL_GameReady_Help_TipPopup(const ZuUIL_GameReady_Help_TipPopup& other) : ZuUIPopup(other) {}

    void Start() override;

    // The rows of the current opening, in the order of the keys.
    const std::vector<pf::Ref<pf::SceneObject>>& p_listItem() const { return _listItem; }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::Ref<pf::SceneObject> _goOrgItem;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::Grid> _grid;
    std::vector<pf::Ref<pf::SceneObject>> _listItem;
};
