/*
 * Collects one line of text in a message box and passes it on only when it meets the name rules.
 * _OnCreate finds the input's parts, _Accepts filters requests by type, and _ShowMessage fills the
 * box and keeps the change callback for the later OK. _OnClick_OK then reads the field, runs
 * CheckName and either hands the request's handler to the global box or calls both callbacks
 * itself. Those callbacks may close, reuse or destroy this box, so its state is checked again
 * after them.
 */
#include "ui/ZuUIG_MessageBox_Input.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kNameMinLength = 2;
// A weighted length, so it does not compare directly with kNameMinLength, which counts UTF-16
// units.
constexpr int kNameMaxWeightedLength = 16;

} // namespace

std::string ZuUIG_MessageBox_Input::CheckName(const std::string& text) {
    if (StringUtil::IsIncludedLineFeed(text)) return "개행문자 입력은 불가능합니다.";
    if (StringUtil::IsValiddStr(text) && !StringUtil::IsIncludedSpaceChar(text)) {
        SwearWordManager* words = SwearWordManager::Instance();
        // Runs before the length check, so a banned word that is also too long is reported as
        // banned. Without a SwearWordManager instance this check is skipped.
        if (words && words->IsSwearWordNickName(text)) return "금지 단어가 포함되어 있습니다.";
        if (pf::Utf16Length(text) < static_cast<std::size_t>(kNameMinLength) ||
            StringUtil::IsOverSizeANSI(text, kNameMaxWeightedLength))
            return "최소 2자 ~ 최대 8자 이내로 입력해주세요.";
        return {};
    }
    return "특수문자나 공백은 불가능합니다.";
}

void ZuUIG_MessageBox_Input::_OnCreate() {
    ZuUIG_MessageBox::_OnCreate();
    FindInput();
}

void ZuUIG_MessageBox_Input::FindInput() {
    pf::SceneObject* go = gameObject();
    _input = pf::Ref<pf::ui::InputField>(ZuObjectFinder::FindComponent<pf::ui::InputField>(go, "PopupInput", false));
    if (pf::ui::InputField* input = _input.Get()) {
        _lblInput = input->label;
        // The label already wired to the field wins; the child named "Label" is the fallback for a
        // field without one.
        if (!_lblInput)
            _lblInput = pf::Ref<pf::ui::Label>(
                ZuObjectFinder::FindComponent<pf::ui::Label>(input->gameObject(), "Label", false));
    }
    _sprInputBg = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Sprite_Bg", false));
}

bool ZuUIG_MessageBox_Input::_Accepts(const ZuMessageBoxInfo& request) const {
    return dynamic_cast<const ZuMessageBoxInfo_Input*>(&request) != nullptr;
}

void ZuUIG_MessageBox_Input::_ShowMessage(const ZuMessageBoxInfo& request) {
    // The unchecked cast relies on _Accepts having let through only this request type.
    const auto& info = static_cast<const ZuMessageBoxInfo_Input&>(request);
    if (pf::ui::Label* title = _lblTitle.Get()) {
        title->SetText(info.titleMessage);
        title->gameObject()->SetActive(!info.titleMessage.empty());
    }
    if (pf::ui::Label* message = _lblMessage.Get()) message->SetText(info.message);
    if (_goOK) _goOK->SetActive(true);
    SetButtonText(_goOK.Get(), LocalizationDB::Dynamic(info.textOK));
    const bool cancel = IsCancelType(info.type);
    if (_goCancel) {
        _goCancel->SetActive(cancel);
        if (cancel) SetButtonText(_goCancel.Get(), LocalizationDB::Dynamic(info.textCancel));
    }
    ResetInput(info.keyboardType);
    _onChangeCallback = info.onChangeCallback;
    if (_goClose) _goClose->SetActive(isOnBack);
    Reposition();
}

void ZuUIG_MessageBox_Input::ResetInput(int keyboardType) {
    pf::ui::InputField* input = _input.Get();
    if (!input) return;
    // Emptied before the keyboard type is set, so the previous text is gone even when
    // SetKeyboardType throws.
    input->SetValue("");
    try {
        input->SetKeyboardType(keyboardType);
    } catch (const pf::ArgumentOutOfRangeException&) {
        // Decided: a keyboard type outside the kit's 0..7 keeps the default
        // keyboard rather than failing the whole box.
        ZuLogger::LogWarning("[ZuUIG_MessageBox_Input.ShowMessage] unknown keyboard type");
        input->SetKeyboardType(0);
    }
}

void ZuUIG_MessageBox_Input::_OnClick_OK() {
    pf::ui::InputField* input = _input.Get();
    const std::string text = input ? input->Value() : std::string();
    const std::string failure = CheckName(text);
    if (!failure.empty()) {
        // A copy, because it is moved into the error box below while the member must stay intact.
        Callback_MESSAGE_BOX callback = handler;
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(LocalizationDB::Dynamic(failure), "", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, std::move(callback));
        Close();
        return;
    }
    // The handler may destroy this box; the reference then tests false and no member is touched
    // afterwards.
    pf::Ref<ZuUIG_MessageBox_Input> self(this);
    // Holding the request keeps its address from being reused, so the comparison below reliably
    // tells whether the same request is still on screen.
    const std::shared_ptr<const ZuMessageBoxInfo> onScreen = _current;
    if (Callback_MESSAGE_BOX callback = handler) callback(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    if (!self) return;
    // Called through a local copy, so a callback that replaces _onChangeCallback does not destroy
    // the function while it runs.
    if (auto changed = _onChangeCallback) changed(text);
    // If a callback closed the box or put another request on it, emptying and closing here would
    // hit the wrong request.
    if (!self || _current != onScreen || !p_isShowing()) return;
    if (pf::ui::InputField* field = _input.Get()) field->SetValue("");
    Close();
}

void ZuUIG_MessageBox_Input::AddInputTemplate(pf::SceneObject& root) {
    pf::SceneObject* field = pf::CreateChild(root, "PopupInput");
    field->transform()->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
    auto* background = pf::CreateChild(*field, "Sprite_Bg")->AddComponent<pf::ui::Sprite>();
    background->SetDimensions(400, 60);
    background->SetDepth(5);
    auto* label = pf::CreateChild(*field, "Label")->AddComponent<pf::ui::Label>();
    label->SetDepth(6);
    // The touch area has the collider's 400 x 60 size and the lowest depth (4), below the
    // background (5) and the text (6).
    auto* area = field->AddComponent<pf::ui::Sprite>();
    area->SetDimensions(400, 60);
    area->SetDepth(4);
    field->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(400.0f, 60.0f, 0.0f));
    field->AddComponent<pf::ui::InputField>()->label = pf::Ref<pf::ui::Label>(label);
}

void ZuUIG_MessageBox_Input::BuildTemplate(pf::SceneObject& root) {
    BuildCommonTemplate(root, true);
    // BuildCommonTemplate has to run first: it creates "Button", and the result is dereferenced
    // unchecked.
    pf::SceneObject* buttons = ZuObjectFinder::FindChild(&root, "Button");
    AddTextButton(*buttons, "BTN_OK");
    AddTextButton(*buttons, "BTN_Cancel");
    AddInputTemplate(root);
    root.AddComponent<ZuUIG_MessageBox_Input>();
}
