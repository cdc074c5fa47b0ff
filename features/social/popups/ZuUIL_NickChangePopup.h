#pragma once
// The paid nickname change (p_nickChange, template "UIL_NickChangePopup"),
// opened with the player's nickname change ticket: the player types a name,
// the client's nickname rules judge it (ZuNickCheckManager, banned words
// included), the server is asked whether it is free, the player confirms,
// and the server changes it.
//
// - A broken rule shows its message and title keys and closes the popup; the
//   box's OK opens it again with the same ticket and an empty input.
// - The availability check is a routine of the popup under the loading
//   overlay, decoded with ApiRequestHandler::Process (whose standard
//   handling answers server errors and network failures; the popup then
//   stays as it was). A free name asks "{0}(은)는 사용 가능한 닉네임입니다.
//   변경할까요?"; Cancel leaves the popup open with the typed name.
// - The change: the signed-in user takes the reply's nickname, the player's
//   values are refreshed, the profile page (when it is the screen shown) is
//   told through OnProfileNicknameChanged, "닉네임 변경 성공" is shown, the
//   inventory is asked again (the ticket was spent) and the popup closes.
//   A name taken meanwhile shows "닉네임이 이미 존재합니다." whose OK opens
//   the popup again; other errors are only logged and the popup stays.
//
// Decided:
// - An availability answer whose purchaseResult is false is a taken name:
//   the player sees "닉네임이 이미 존재합니다." and the popup stays open with
//   the typed name. The player is never told a refused name is available.
// - A change refused as taken is recognised by the server code 9133 and by
//   the code the server gives a taken name everywhere else (9101,
//   UNAVAILABLE_NICKNAME).
// - The collection's item view hands the ticket over as its plain goods
//   record; that is taken as the ticket too. Any other data is ignored.
// - The wished name is kept out of the log: it is the player's personal data.
#include <any>
#include <optional>
#include <string>

#include "data/records/OwnedGoods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Event.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
class Label;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_NickChangePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_NickChangePopup";
    static constexpr const char* TEXT_LABEL = "TextLabel";
    static constexpr const char* NAME_INPUT = "NameInput";
    static constexpr const char* PRICE_TABLE = "PriceTable";
    static constexpr const char* PRICE_LABEL = "PriceLabel";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* CLOSE_BUTTON = "Button_Close";
    static constexpr const char* PROMPT_KEY = "변경할 이름을 입력해주세요.";
    static constexpr const char* CONFIRM_KEY = "확인";
    static constexpr const char* AVAILABLE_KEY = "{0}(은)는 사용 가능한 닉네임입니다. 변경할까요?";
    static constexpr const char* AVAILABLE_TITLE_KEY = "닉네임 변경 확인";
    static constexpr const char* TAKEN_KEY = "닉네임이 이미 존재합니다.";
    static constexpr const char* NOTICE_TITLE_KEY = "알림";
    static constexpr const char* CHANGED_KEY = "닉네임 변경 성공";
    static constexpr int TAKEN_AT_CHANGE_CODE = 9133;
    static constexpr float LOADING_TIME = 10.0f;

    static void BuildTemplate(pf::SceneObject& root);

    // The confirm button.
    void OnClickButton();
    // The close button.
    void OnClickCloseButton() { Close(); }
    // Asks the server whether the name is free, a routine on the popup.
    pf::Routine CheckExistNickName(std::string hopeNick);
    // Asks the server to change the name.
    void ChangeNickName(const std::string& hopeNick);
    // Empties the prompt and the caption.
    void Reset();

    // Raised with the new nickname when a change succeeds while the profile
    // screen shows its profile page; the page redraws its nickname.
    static pf::Event<std::string>& OnProfileNicknameChanged();

    const std::optional<Duskwarden::Model::InvenGoods>& p_bindGoods() const { return _bindGoods; }
    pf::ui::InputField* p_nameInput() const { return _nameInput.Get(); }
    pf::ui::Label* p_textLabel() const { return _textLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    // A box whose OK opens this popup again with the ticket.
    void ShowThenReopen(const std::string& message, const std::string& title, bool fromGameText);

    pf::Ref<pf::ui::Label> _textLabel;
    pf::Ref<pf::ui::InputField> _nameInput;
    pf::Ref<pf::ui::Table> _priceTable;
    pf::Ref<pf::ui::Label> _priceLabel;
    std::optional<Duskwarden::Model::InvenGoods> _bindGoods;
};
