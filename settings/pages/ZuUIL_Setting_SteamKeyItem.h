#pragma once
// One key row of the PC settings page: the action's title, its key (an
// unassigned key in red, "AlphaN" as its digit) and the edit frame that
// prompts for a key. The edit button closes an open frame, else asks the
// page to open this one.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_Setting_SteamKeyItem : public pf::ScriptBehaviour {
public:
    static constexpr const char* redColor = "#eb3d3e";
    static constexpr const char* UNASSIGNED_KEY = "단축키 미지정";

    using SelectHandler = std::function<void(ZuUIL_Setting_SteamKeyItem&)>;

    ZuUIL_Setting_SteamKeyItem() = default;
    // A copy finds its own parts.
    ZuUIL_Setting_SteamKeyItem(const ZuUIL_Setting_SteamKeyItem& other) : pf::ScriptBehaviour(other) {}

    // The row template's parts under `root`.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;

    void SetData(const std::string& category, const std::string& title, const std::string& keyName, SelectHandler call);
    void SetKey(const std::string& keyName);
    // The text a key name shows as.
    static std::string RenameKeyCode(const std::string& keyName);
    void OnClick_Btn_Edit();
    void Selected(bool selected);
    bool isSelected() const;

    const std::string& p_catagory() const { return catagory; }
    pf::ui::Label* p_lblKey() const { return lblKey.Get(); }

private:
    pf::Ref<pf::SceneObject> goFrame;
    pf::Ref<pf::ui::Label> lblKey;
    pf::Ref<pf::ui::Label> lblTitle;
    SelectHandler call;
    std::string catagory;
};
