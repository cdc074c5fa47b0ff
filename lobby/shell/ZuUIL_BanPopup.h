#pragma once
// The ban-list popup (popup type Ban, template "UIL_BanPopup"), opened from
// the home screen's ban button: the play modes and the characters under a
// temporary ban, as the server lists them on every opening, the entering
// character's name in red. Each block shows only when it has text; a failed
// request keeps what the popup showed before.
#include <any>
#include <string>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Table;
} // namespace ui
} // namespace pf
struct CharacterBanListResult;

class ZuUIL_BanPopup : public ZuUIPopup {
public:
    static constexpr float kLoadingCloseTime = 10.0f;

    ZuUIL_BanPopup() = default;
    // A copy finds its own children.
    ZuUIL_BanPopup(const ZuUIL_BanPopup& other) : ZuUIPopup(other) {}

    // Fills both blocks from a ban list and lays the table out again.
    void Show(const CharacterBanListResult& banList);

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    static void ShowBlock(pf::SceneObject* block, pf::ui::Label* label, const std::string& text);

    pf::Ref<pf::ui::Table> _tb;
    pf::Ref<pf::ui::Label> _lblModeDesc;
    pf::Ref<pf::ui::Label> _lblCharacterDesc;
    pf::Ref<pf::SceneObject> _goBanMode;
    pf::Ref<pf::SceneObject> _goBanCharacter;
};
