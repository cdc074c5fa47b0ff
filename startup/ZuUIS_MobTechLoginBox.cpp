/*
 * Drives the login choice between QQ and SMS and the entry of the SMS details. Each box creates
 * itself once, from Awake or the first Show, whichever comes first, and starts closed. Show stores
 * an answer callback; the button handlers pass the result to it, while a plain Close drops it
 * unanswered. The SMS box also listens to the Mobtech manager while it is open, and its handlers
 * capture the box, so they are removed on Close and on destruction.
 */
#include "startup/ZuUIS_MobTechLoginBox.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;

// Shows nothing when the UI manager has no message box to hand out.
void ShowBox(const char* key) {
    if (dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, BoxType::OK, nullptr);
}

void SetLabel(pf::SceneObject* parent, std::string_view name, std::string_view key) {
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(parent, name, false))
        label->SetText(LocalizationDB::Dynamic(key));
}

// A button with its label child "Label".
void BindButton(pf::SceneObject* box, std::string_view name, std::string_view labelKey, std::function<void()> click) {
    pf::SceneObject* button = ZuUIButton::EventClick(box, name, std::move(click));
    // An empty key leaves the caption alone, as for BTN_Close, which is built without a label.
    if (button && !labelKey.empty()) SetLabel(button, "Label", labelKey);
}

// --- templates: touchable children laid out on one panel ---

using dw::templates::Hit;
using dw::templates::Place;

void Button(pf::SceneObject& root, const char* name, float x, float y, bool labelled = true) {
    dw::templates::Button(root, name, x, y, 2, labelled);
}

void Caption(pf::SceneObject& root, const char* name, float x, float y) {
    dw::templates::Caption(root, name, x, y, 3);
}

// The touchable sprite carries the input field at depth 2, and its label sits at depth 3 like the
// captions; the field is given that label to work with.
void Input(pf::SceneObject& root, const char* name, float x, float y, int w) {
    auto* area = Hit<pf::ui::Sprite>(root, name, x, y, w, 60, 2);
    auto* label = Place(*area->gameObject(), "Label", 0, 0)->AddComponent<pf::ui::Label>();
    label->SetDepth(3);
    auto* field = area->gameObject()->AddComponent<pf::ui::InputField>();
    field->label = pf::Ref<pf::ui::Label>(label);
}

} // namespace

// --- provider choice ---

void ZuUIS_MobTechLoginBox_SelectBox::BuildChildren(pf::SceneObject& root) {
    // A panel already on the root is kept with its own depth. The default of 40 is one below the
    // SMS box's 41.
    if (!root.GetComponent<pf::ui::Panel>()) root.AddComponent<pf::ui::Panel>()->SetDepth(40);
    Caption(root, "Label_Notice", 0, 150);
    Button(root, "BTN_QQ", -150, 0);
    Button(root, "BTN_SMS", 150, 0);
}

void ZuUIS_MobTechLoginBox_SelectBox::BuildTemplate(pf::SceneObject& root) {
    BuildChildren(root);
    root.AddComponent<ZuUIS_MobTechLoginBox_SelectBox>();
}

void ZuUIS_MobTechLoginBox_SelectBox::Awake() {
    // Without this check, an Awake that came after Show would run _OnCreate again, and its Close
    // would hide the box and lose the answer.
    if (!_created) _OnCreate();
}

void ZuUIS_MobTechLoginBox_SelectBox::_OnCreate() {
    _created = true;
    // BTN_QQ stands for the whole tree: if it is there, the children came from the template and
    // are not built twice.
    if (!ZuObjectFinder::FindChild(gameObject(), "BTN_QQ")) BuildChildren(*gameObject());
    Close();
}

void ZuUIS_MobTechLoginBox_SelectBox::Show(Answer action) {
    // Creation comes first because it ends in Close, which clears _action and hides the box.
    if (!_created) _OnCreate();
    pf::SceneObject* box = gameObject();
    BindButton(box, "BTN_QQ", "CNYV_Auth_QQ", [this] { OnClick_QQ(); });
    BindButton(box, "BTN_SMS", "CNYV_Auth_SMS", [this] { OnClick_SMS(); });
    SetLabel(box, "Label_Notice", "CNYV_Auth_Title");
    _action = std::move(action);
    box->SetActive(true);
}

void ZuUIS_MobTechLoginBox_SelectBox::Close() {
    _action = nullptr;
    gameObject()->SetActive(false);
}

bool ZuUIS_MobTechLoginBox_SelectBox::IsShown() const { return gameObject()->ActiveSelf(); }

void ZuUIS_MobTechLoginBox_SelectBox::OnClick_QQ() {
    // Kept open: the login closes it once the QQ token is there or failed.
    Answer action = _action;
    // Calls a copy, because the callback may close this box and so clear _action while it is
    // running. As _action stays set, the button can be pressed again.
    if (action) action(AuthProvider::MOBTECH_QQ);
}

void ZuUIS_MobTechLoginBox_SelectBox::OnClick_SMS() {
    // Moved out before Close, which would clear it. The box is already closed when the answer
    // runs, so the callback can show it again without that being undone.
    Answer action = std::move(_action);
    Close();
    if (action) action(AuthProvider::MOBTECH_SMS);
}

// --- SMS details ---

void ZuUIS_MobTechLoginBox_InputSMSBox::BuildTemplate(pf::SceneObject& root) {
    BuildChildren(root);
    root.AddComponent<ZuUIS_MobTechLoginBox_InputSMSBox>();
}

void ZuUIS_MobTechLoginBox_InputSMSBox::BuildChildren(pf::SceneObject& root) {
    if (!root.GetComponent<pf::ui::Panel>()) root.AddComponent<pf::ui::Panel>()->SetDepth(41);
    Caption(root, "Label_Notice", 0, 220);
    Caption(root, "Label_ZoneNumber", -300, 150);
    Caption(root, "Label_PhoneNumber", 50, 150);
    Caption(root, "Label_AuthNumber", -100, 10);
    Input(root, "Input_ZoneNumber", -300, 100, 120);
    Input(root, "Input_PhoneNumber", 50, 100, 400);
    Input(root, "Input_AuthNumber", -100, -40, 300);
    Button(root, "BTN_AuthRequest", 250, -40);
    Button(root, "BTN_Enter", 0, -160);
    Button(root, "BTN_Close", 400, 230, false);
}

// Accepts plain digits that fit in 64 unsigned bits: "0086" passes, while "+86", "8 6" and an
// empty text fail. The digit loop sets the format and from_chars catches overflow, so
// 18446744073709551615 passes and 18446744073709551616 does not.
bool ZuUIS_MobTechLoginBox_InputSMSBox::IsNumber(std::string_view num) {
    if (num.empty()) return false;
    for (char c : num)
        if (c < '0' || c > '9') return false;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(num.data(), num.data() + num.size(), value);
    return error == std::errc() && end == num.data() + num.size();
}

void ZuUIS_MobTechLoginBox_InputSMSBox::Awake() {
    if (!_created) _OnCreate();
}

// The registered handlers hold a raw this, so they must be gone before the box is.
void ZuUIS_MobTechLoginBox_InputSMSBox::OnDestroy() { RemoveHandlers(); }

void ZuUIS_MobTechLoginBox_InputSMSBox::_OnCreate() {
    _created = true;
    s_current = pf::Ref<ZuUIS_MobTechLoginBox_InputSMSBox>(this);
    pf::SceneObject* box = gameObject();
    if (!ZuObjectFinder::FindChild(box, "BTN_Enter")) BuildChildren(*box);
    ZuObjectFinder::FindComponent(box, "Input_ZoneNumber", _inputZoneNumber, false);
    ZuObjectFinder::FindComponent(box, "Input_PhoneNumber", _inputPhoneNumber, false);
    ZuObjectFinder::FindComponent(box, "Input_AuthNumber", _inputAuthNumber, false);
    // Filled in once at creation, not in Show, so a zone number the player typed is kept when the
    // box opens again.
    if (pf::ui::InputField* zone = _inputZoneNumber.Get()) zone->SetValue(std::to_string(NORMAL_ZONE_NUMBER));
    Close();
}

void ZuUIS_MobTechLoginBox_InputSMSBox::Show(Answer action) {
    if (!_created) _OnCreate();
    pf::SceneObject* box = gameObject();
    BindButton(box, "BTN_AuthRequest", "CNYV_SMS_Call_Auth", [this] { OnClick_Btn_AuthRequest(); });
    BindButton(box, "BTN_Enter", "CNYV_SMS_Enter_Auth", [this] { OnClick_Btn_Enter(); });
    BindButton(box, "BTN_Close", "", [this] { OnClick_Btn_Close(); });
    SetLabel(box, "Label_ZoneNumber", "CNYV_SMS_Number_Country");
    SetLabel(box, "Label_PhoneNumber", "CNYV_SMS_Number_Phone");
    SetLabel(box, "Label_AuthNumber", "CNYV_SMS_Number_Auth");
    SetLabel(box, "Label_Notice", "CNYV_SMS_Enter_Notice");
    _action = std::move(action);
    RemoveHandlers(); // a second Show listens once
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    mobtech.Initialize();
    // Held weakly, so that RemoveHandlers can tell whether the manager still exists without asking
    // Instance().
    _mobtech = mobtech.Life();
    _completeToken = mobtech.cb_OnComplete.Add(
        [this](int kitAction, const std::string& response) { OnComplete_SMS(kitAction, response); });
    _errorToken = mobtech.cb_OnError.Add(
        [this](int kitAction, const std::string& response) { OnSMSError_SMS(kitAction, response); });
    box->SetActive(true);
}

// Can be called repeatedly: Show, Close and OnDestroy all use it, and with both tokens empty it
// does nothing. If the manager is already gone, the tokens are just cleared, as there is nothing
// left to unregister from.
void ZuUIS_MobTechLoginBox_InputSMSBox::RemoveHandlers() {
    if (!_completeToken && !_errorToken) return;
    if (!_mobtech.expired()) {
        ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
        mobtech.cb_OnComplete.Remove(_completeToken);
        mobtech.cb_OnError.Remove(_errorToken);
    }
    _completeToken = {};
    _errorToken = {};
}

void ZuUIS_MobTechLoginBox_InputSMSBox::Close() {
    RemoveHandlers();
    // Drops the answer without calling it; a handler that wants to answer moves it out before
    // closing.
    _action = nullptr;
    gameObject()->SetActive(false);
}

bool ZuUIS_MobTechLoginBox_InputSMSBox::IsShown() const { return gameObject()->ActiveSelf(); }

// A missing field reads as an empty text, which IsNumber rejects, so the player gets the matching
// message box.
std::string ZuUIS_MobTechLoginBox_InputSMSBox::Text(const pf::Ref<pf::ui::InputField>& input) const {
    const pf::ui::InputField* field = input.Get();
    return field ? field->Value() : std::string();
}

// Checks the zone first and stops at the first failure, so two bad fields bring up one box, for
// the zone.
bool ZuUIS_MobTechLoginBox_InputSMSBox::CheckZoneAndPhone(const std::string& zone, const std::string& phone) const {
    if (!IsNumber(zone)) {
        ShowBox("CNYV_SMS_Confirm_Country");
        return false;
    }
    if (!IsNumber(phone)) {
        ShowBox("CNYV_SMS_Confirm_Phone");
        return false;
    }
    return true;
}

void ZuUIS_MobTechLoginBox_InputSMSBox::OnClick_Btn_AuthRequest() {
    const std::string zone = Text(_inputZoneNumber);
    const std::string phone = Text(_inputPhoneNumber);
    if (!CheckZoneAndPhone(zone, phone)) return;
    ZuMobtechManager::Instance().GetCode(ZuMobtechManager::CodeType::TextCode, phone, zone);
    // Shown as soon as the request is made, without waiting for its outcome; a failed request is
    // reported by OnSMSError_SMS.
    ShowBox("CNYV_SMS_Send");
}

void ZuUIS_MobTechLoginBox_InputSMSBox::OnClick_Btn_Enter() {
    const std::string zone = Text(_inputZoneNumber);
    const std::string phone = Text(_inputPhoneNumber);
    const std::string code = Text(_inputAuthNumber);
    if (!CheckZoneAndPhone(zone, phone)) return;
    // The length is a minimum: a longer code of digits passes. On a failed check the box stays
    // open with its answer still set, so the player can correct the entry.
    if (code.size() < AUTH_NUMBER_LENGTH || !IsNumber(code)) {
        ShowBox("CNYV_SMS_Confirm_Auth");
        return;
    }
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    mobtech.InputSMSInfo(zone, phone, code);
    // Same order as in OnClick_SMS: take the answer, close, then call. The details were stored in
    // the manager first, so the answer receives what the manager now holds.
    Answer action = std::move(_action);
    Close();
    if (action) action(mobtech.p_inputSMSInfo());
}

void ZuUIS_MobTechLoginBox_InputSMSBox::OnClick_Btn_Close() {
    Answer action = std::move(_action);
    Close();
    // An empty optional tells the caller that the player closed the box without entering details.
    if (action) action(std::nullopt);
}

// Only logs: a completed kit action changes nothing in this box.
void ZuUIS_MobTechLoginBox_InputSMSBox::OnComplete_SMS(int action, const std::string& response) {
    ZuLogger::Log("[Mobtech] OnComplete_SMS - action[" + std::to_string(action) + "], response[" + response + "]");
}

void ZuUIS_MobTechLoginBox_InputSMSBox::OnSMSError_SMS(int action, const std::string& response) {
    // Failures of other kit actions get no message box, just the error log below.
    if (action == pf::kits::SmsAction::CommitCode) ShowBox("CNYV_SMS_Auth_Fail");
    else if (action == pf::kits::SmsAction::GetCode) ShowBox("CNYV_SMS_Request_Fail");
    ZuLogger::LogError("[Mobtech] OnSMSError_SMS - action[" + std::to_string(action) + "], response[" + response + "]");
}
