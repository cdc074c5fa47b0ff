#pragma once
// The tournament's mode choice (template "UIL_Tournament_SelectMode_Popup"):
// one item a mode, in child order modes 1 to 4, each with its title, its
// reward and price, and the weekend mark; the marker "Select" stands over the
// chosen mode. A tapped item sets the screen's mode and closes the popup.
#include <any>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_Tournament_SelectMode_Item : public pf::ScriptBehaviour {
public:
    using Mode = Duskwarden::Model::ZuE_TOURNAMENT_MODE;

    // A copy binds its own children again.
    ZuUIL_Tournament_SelectMode_Item() = default;
    ZuUIL_Tournament_SelectMode_Item(const ZuUIL_Tournament_SelectMode_Item& other)
        : pf::ScriptBehaviour(other), _mode(other._mode) {}

    void Init();
    // The mode's title, reward and price; the weekend mark on weekends.
    void SetMode(Mode mode);
    Mode p_mode() const { return _mode; }
    void OnClick_Btn();

private:
    bool _initialized = false;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::SceneObject> _eventObj;
    Mode _mode = Mode::None;
};

class ZuUIL_Tournament_SelectMode_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Tournament_SelectMode_Popup";
    static constexpr int MODE_COUNT = 4;

    static void BuildTemplate(pf::SceneObject& root);

    const std::vector<pf::Ref<ZuUIL_Tournament_SelectMode_Item>>& p_modeItems() const { return _modeItems; }
    pf::SceneObject* p_selectObj() const { return _selectTr.Get(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::SceneObject> _selectTr;
    std::vector<pf::Ref<ZuUIL_Tournament_SelectMode_Item>> _modeItems;
};
