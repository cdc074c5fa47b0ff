#pragma once
// The lobby's settings popup (p_setting, template "UIL_SettingPopup"): the
// pages behind the tabs "Btn_Basic", "Btn_Game" and "Btn_Steam" (the last
// hidden, its page unreachable). Each opening starts on the basic page;
// closing closes the shown pages; the back key goes to the first page that
// takes it, else the popup closes.
#include <any>
#include <vector>

#include "settings/pages/ZuUIL_SettingBase.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
}

class ZuUIL_SettingPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SettingPopup";

    // The popup with its tabs and the basic page.
    static void BuildTemplate(pf::SceneObject& root);

    void SetTabUI(ZuE_SettingType type);
    void OnClick_Btn_Basic() { SetTabUI(ZuE_SettingType::Basic); }
    void OnClick_Btn_Game() { SetTabUI(ZuE_SettingType::Game); }
    void OnClick_Btn_Steam() { SetTabUI(ZuE_SettingType::Steam); }

    const std::vector<pf::Ref<ZuUIL_SettingBase>>& p_listTabUI() const { return listTabUI; }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;
    bool _OnBack() override;

private:
    std::vector<pf::Ref<ZuUIL_SettingBase>> listTabUI;
};
