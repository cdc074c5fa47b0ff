#pragma once
// The avatar room's two popups, lobby popups made on first use by the popup
// manager:
// - ZuUIL_SDRoomPopup ("UIL_SDRoomPopup", p_sdRoom): a title, a message, an
//   OK button and, when a cancel action is given, a cancel button. The
//   avatar rows ask and refuse through it, and the server's not-enough-gems
//   answer (9131) shows in it while the room is the screen.
// - ZuUIL_SDRoomSimplePurchasePopup ("UIL_SDRoom_Simple_Purchase_Popup",
//   p_sdRoomPurchase): a message, the product's currency icon and price, and
//   a purchase button that runs the purchase action with the lab type. The
//   popup checks no balance: the server decides.
//
// Decided:
// - Closing the message popup (its close button, the dimmed background, the
//   back key) is no answer of OK: it runs the cancel action when one was
//   given and nothing otherwise. A box that leads to the shop on OK must not
//   lead there when the player only dismisses it.
// - An open without an OK text shows "확인" on the OK button, so a notice
//   never keeps the button text of an earlier question ("구매하기").
#include <functional>
#include <string>
#include <tuple>

#include "data/records/OwnedGoods.h"
#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Grid;
class Label;
class Panel;
class Sprite;
class Table;
} // namespace pf::ui

class ZuUIL_SDRoomPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoomPopup";
    static constexpr int MIN_PANEL_DEPTH = 61;
    // Message, title (both already looked up), OK action, cancel action (an
    // empty one shows no cancel button), OK button text (empty: "확인").
    // A plain tuple, so the modules below the room (the error handler's
    // shop role) can open the popup without knowing this class.
    using Data = std::tuple<std::string, std::string, std::function<void()>, std::function<void()>, std::string>;

    ZuUIL_SDRoomPopup() = default;
    ZuUIL_SDRoomPopup(const ZuUIL_SDRoomPopup& other) : ZuUIPopup(other) {}

    void OnClickOkButton();
    void OnClickCancelButton();

    // Opens the room's message popup; none when the popup cannot be made.
    static ZuUIL_SDRoomPopup* Show(const std::string& message, const std::string& title, std::function<void()> ok,
                                   std::function<void()> cancel = {}, const std::string& okText = {});

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Table> _tb;
    pf::Ref<pf::ui::Grid> _grid;
    pf::Ref<pf::ui::Label> _lblTitleMessage, _lblMessage, _goOkLabel;
    pf::Ref<pf::SceneObject> _goOK, _goCancel;
    pf::Ref<pf::ui::Panel> _mainPanel;
    std::function<void()> _okCallback, _cancelCallback;
};

class ZuUIL_SDRoomSimplePurchasePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoom_Simple_Purchase_Popup";
    static constexpr int MIN_PANEL_DEPTH = 61;
    using LabType = Duskwarden::Model::LabType;

    struct Data {
        Duskwarden::Model::Product product;
        LabType labType = LabType::NONE;
        std::string message;
        std::function<void(LabType)> purchase;
        std::function<void()> cancel;
    };

    ZuUIL_SDRoomSimplePurchasePopup() = default;
    ZuUIL_SDRoomSimplePurchasePopup(const ZuUIL_SDRoomSimplePurchasePopup& other) : ZuUIPopup(other) {}

    void OnClickPurchaseButton();
    LabType p_bindLabType() const { return _bindLabType; }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::Ref<pf::ui::Label> _messageLabel, _priceLabel;
    pf::Ref<pf::ui::Table> _priceTable;
    pf::Ref<pf::ui::Sprite> _assetSprite;
    pf::Ref<pf::ui::Panel> _mainPanel;
    bool _isOk = false;
    std::function<void(LabType)> _bindOkCallback;
    std::function<void()> _bindCancelCallback;
    LabType _bindLabType = LabType::NONE;
};
