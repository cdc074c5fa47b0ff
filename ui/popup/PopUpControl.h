#pragma once
// The one modal popup of the battle screens, the spectator view and the
// scenario screens. Each hosting screen builds it from its template
// ("PopUpControl", BuildTemplate), registers it as `inst` and prepares it
// once with InitConnectObject; callers reach it only through `inst` and one
// of the entry operations below. There is no queue: a new request replaces
// what is shown and destroys the previous blocks.
//
// - Show: empties the pivots, sets the header, lets the builder create the
//   blocks (PopupInfos.h), fades in (turning a running fade-out back), and
//   lays the blocks out after two ends of frame.
// - Every button closes the popup first, then runs its callback. Callbacks
//   are guarded: while the open popup fades, or after one accepted click
//   since the last Show, a click is refused with a warning.
// - The close button "Btn_Close" and the backdrop "Back_Shade" close the
//   popup and then run the entry's close callback; for the entries with an
//   input field and isException set they only run that callback, unguarded,
//   and leave the popup open.
// - ClosePopUp during a fade does nothing; otherwise it fades out and plays
//   UI_POPUP_CLOSE in the lobby, UI_BTN_WEAK elsewhere, nothing in the start
//   scene.
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/popup/PopupInfos.h"

class FadeControl;
class OvikTweenButton;
namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Atlas;
class EventTrigger;
class InputField;
class Label;
class Sprite;
class Table;
} // namespace pf::ui
namespace Duskwarden::Model {
class PopupBuilder;
}

class PopUpControl : public pf::ScriptBehaviour, public dw::IBattlePopup {
public:
    using PopupCallback = Duskwarden::Model::PopupCallback;
    using PopupTitleType = Duskwarden::Model::PopupTitleType;

    using ButtonCountType = Duskwarden::Model::ButtonCountType;

    PopUpControl();
    ~PopUpControl() override;

    // The popup of the current scene; none before a screen registered one.
    static PopUpControl* inst();
    static void SetInstance(PopUpControl* popup);

    void InitConnectObject();

    // --- entry operations ---
    void Error(const std::string& title, const std::string& message, PopupCallback callback);
    void CustomSimplePopup(ButtonCountType buttonCount, PopupTitleType titleType, const std::string& title,
                           const std::string& message, const std::string& confirm, const std::string& cancel,
                           PopupCallback confirmCallback, PopupCallback cancelCallback);
    void TwoButtonAlert(const std::string& title, const std::string& message, PopupCallback confirmCallback,
                        PopupCallback cancelCallback);
    void InputPopup(int keyboardType, const std::string& title, const std::string& message,
                    const std::string& confirm_text, bool isException, PopupCallback confirmCallback,
                    PopupCallback cancelCallback);
    // price is shown in its text form; priceType is a PurchaseMethod number.
    void PurcharsePopup(const std::string& title, const std::string& message1, const std::string& message2,
                        const std::string& price, int priceType, PopupCallback callback, PopupCallback cancel,
                        int fontSize);
    // The paid nickname change; price is shown as a whole number, atlas may be none.
    void NicknameChangePopup(int keyboardType, const std::string& title, const std::string& message, int price,
                             int purchaseMethod, pf::ui::Atlas* atlas, const std::string& spriteName,
                             const std::string& confirm_text, bool isException, PopupCallback confirmCallback,
                             PopupCallback cancelCallback);
    void PurchasePresetGroupPopup(int keyboardType, const std::string& title, const std::string& message, int price,
                                  int purchaseMethod, const std::string& confirm_text, bool isException,
                                  PopupCallback confirmCallback, PopupCallback cancelCallback);
    void ChangePresetGroupNamePopup(int keyboardType, const std::string& title, const std::string& message,
                                    const std::string& confirm_text, bool isException, PopupCallback confirmCallback,
                                    PopupCallback cancelCallback);
    void RewardPopup2(const std::string& message, const std::string& rewardTitle, int reward, pf::ui::Atlas* uiAtlas,
                      const std::string& spriteName);

    // dw::IBattlePopup: the numbers of ButtonCountType and PopupTitleType.
    void CustomSimplePopup(int buttonCount, int titleType, const std::string& title, const std::string& message,
                           const std::string& confirmText, const std::string& cancelText, Callback confirm,
                           Callback cancel) override;

    // Shows the builder's content (entry operations pass false).
    void Show(bool contentPos);
    void ClosePopUp() override;
    bool IsOpen() const { return isOpened_; }
    bool isOpened() const override { return isOpened_; }
    bool IsFading() const;
    // The current input field's text; empty without one.
    std::string GetInputValue() const;
    void ClearInput();
    static void RemoveAll(pf::Transform* parent);
    void CheckLoadingPanel();

    // The builder of the popup being shown; none before the first entry.
    Duskwarden::Model::PopupBuilder* builder() const { return builder_.get(); }
    pf::ui::InputField* input() const;

    // Fills a template root with the popup's tree: "Back_Shade", "Default"
    // (with "Bg", "Label_Title", "Btn_Close"), "ContentPivot" (a table),
    // "ButtonPivot" (a grid), "ButtonGridPivot", "TooltipPivot", the fade
    // control and the popup itself.
    static void BuildTemplate(pf::SceneObject& root);

    void OnEnable() override;
    void OnDestroy() override;

    pf::Ref<pf::ui::Label> title_label;
    pf::Ref<pf::ui::Sprite> bg;
    pf::Ref<pf::Transform> contentParent;
    pf::Ref<pf::ui::Table> contentTable;
    pf::Ref<pf::Transform> buttonParent;
    pf::Ref<pf::Transform> buttonGridParent;
    pf::Ref<pf::Transform> tooltipParent;
    pf::Ref<FadeControl> fadeControl;
    pf::Ref<pf::ui::EventTrigger> shadeTrigger;
    pf::Ref<OvikTweenButton> closeButton;
    pf::Ref<pf::ui::Atlas> titleAtlas; // set on the template
    bool isException = false;
    bool isClick = false;

private:
    void Begin(std::unique_ptr<Duskwarden::Model::PopupBuilder> builder, const std::vector<PopupCallback>& callbacks);
    PopupCallback checkCallback(PopupCallback callback);
    void SetAllCloseCallback(PopupCallback callback);
    void SetCloseButtonShown(bool shown);
    pf::Routine ResetPosition();

    std::unique_ptr<Duskwarden::Model::PopupBuilder> builder_;
    pf::Ref<pf::ui::InputField> input_;
    bool isOpened_ = false;
};
