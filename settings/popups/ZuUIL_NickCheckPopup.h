#pragma once
// The last step of deleting the account (p_nickCheck, template
// "UIL_NickCheckPopup"): the player types the account's nickname exactly
// (case, spaces and all), confirms once more, and the withdrawal request
// goes to "/withdrawal/{own}". On success, once its message is closed, the
// device forgets the player: tutorials and login-time events reset, the
// room guide shown again, no stored user number, every popup closed, the
// music stopped, and the start scene signs in afresh. A wrong nickname
// sends nothing; a failed request is logged and the popup stays open.
#include <any>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
}
} // namespace pf

class ZuUIL_NickCheckPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_NickCheckPopup";
    static constexpr const char* PROMPT_KEY = "DELETE_ACCOUNT_02";
    static constexpr const char* WRONG_KEY = "DELETE_ACCOUNT_03";
    static constexpr const char* ASK_KEY = "DELETE_ACCOUNT_04";
    static constexpr const char* DONE_KEY = "DELETE_ACCOUNT_05";
    static constexpr const char* SDROOM_GUIDE_KEY = "SDROOM_GUIDE";

    static void BuildTemplate(pf::SceneObject& root);

    void OnClickButton();
    void OnClickCloseButton() { Close(); }

    pf::ui::InputField* p_nameInput() const { return nameInput.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void SendWithdrawal();

    pf::Ref<pf::ui::InputField> nameInput;
};
