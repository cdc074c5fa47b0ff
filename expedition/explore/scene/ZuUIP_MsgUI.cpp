/*
 * Shows one message box request at a time and keeps the others waiting in order. The request
 * functions all pack their arguments into a ZuMessageBoxInfo and end in ShowMessage(info), which
 * either shows it or queues it. A button click goes through AnswerAndClose, which calls the
 * request's handler and then Close; Close hides the box and shows the next waiting request. The
 * back action and the close button go through OnBack, which may close without an answer.
 */
#include "expedition/explore/scene/ZuUIP_MsgUI.h"

#include <string_view>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// Holds the box that woke last. The reference does not own it and reads as none once the box is
// gone.
pf::Ref<ZuUIP_MsgUI>& MsgUIRegistered() {
    static pf::Ref<ZuUIP_MsgUI> registered;
    return registered;
}

// The two button rules are written in opposite ways: OK is shown for the types listed, Cancel for
// all but the types excluded. YES_NO gets both buttons, ERROR_OK only OK, None neither. A newly
// added type would show Cancel but no OK until it is listed here.
bool MsgUIShowsOK(BoxType type) {
    return type == BoxType::OK || type == BoxType::ERROR_OK || type == BoxType::OK_CANCEL ||
           type == BoxType::YES_NO || type == BoxType::PURCHASE_RETRY_OK || type == BoxType::ERROR_YES_NO ||
           type == BoxType::ERROR_OK_CANCEL;
}

bool MsgUIShowsCancel(BoxType type) {
    return type != BoxType::OK && type != BoxType::ERROR_OK && type != BoxType::None;
}

void MsgUIShow(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void MsgUIButtonText(pf::SceneObject* button, const std::string& text) {
    if (!button) return;
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(button, "Label", false)) label->SetText(text);
}

// Sprite and collider get the same size, so the touch area matches the picture. Depth 5 leaves
// room for a button's label at 6 and the backdrop at 0.
pf::SceneObject* MsgUITouchable(pf::SceneObject& parent, const char* name, int width, int height, float x, float y) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    auto* sprite = child->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(width, height);
    sprite->SetDepth(5);
    child->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), float(height), 0.0f));
    return child;
}

} // namespace

// Tries the registered box, then searches the scene for one that has not registered yet, and only
// then makes a bare object with a panel.
ZuUIP_MsgUI* ZuUIP_MsgUI::Instance() {
    if (ZuUIP_MsgUI* registered = MsgUIRegistered().Get()) return registered;
    if (auto* found = pf::FindObjectOfType<ZuUIP_MsgUI>(true)) return found;
    pf::SceneObject* object = pf::SceneObject::Create("ZuUIP_MsgUI");
    object->AddComponent<pf::ui::Panel>(); // the depth and layer of a request go to it
    return object->AddComponent<ZuUIP_MsgUI>();
}

void ZuUIP_MsgUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(1500);
    // Far larger than the box, so a touch beside the box lands on it; Initialize wires it to
    // OnBack.
    MsgUITouchable(root, "BlackBG", 4000, 4000, 0.0f, 0.0f)->GetComponent<pf::ui::Sprite>()->SetDepth(0);
    pf::SceneObject* pivot = pf::CreateChild(root, "MessagePivot");
    pivot->AddComponent<pf::ui::Table>()->columns = 1;
    pf::CreateChild(*pivot, "Label_TitleMessage")->AddComponent<pf::ui::Label>();
    pf::CreateChild(*pivot, "Label_Message")->AddComponent<pf::ui::Label>();
    pf::SceneObject* buttons = pf::CreateChild(root, "Button");
    buttons->transform()->SetLocalPosition(pf::Vector3(0.0f, -150.0f, 0.0f));
    auto* layout = buttons->AddComponent<pf::ui::Grid>();
    layout->cellWidth = 240.0f;
    // Hidden buttons take no cell, so a lone OK button is laid out without a gap for Cancel.
    layout->hideInactive = true;
    for (const char* name : {"BTN_OK", "BTN_Cancel"}) {
        pf::SceneObject* button = MsgUITouchable(*buttons, name, 200, 70, 0.0f, 0.0f);
        pf::CreateChild(*button, "Label")->AddComponent<pf::ui::Label>()->SetDepth(6);
    }
    MsgUITouchable(root, "BTN_Close", 60, 60, 420.0f, 240.0f);
    // Added last, so the parts exist by the time the component looks them up.
    root.AddComponent<ZuUIP_MsgUI>();
}

void ZuUIP_MsgUI::Awake() { MsgUIRegistered() = pf::Ref<ZuUIP_MsgUI>(this); }

void ZuUIP_MsgUI::Start() { Initialize(); }

void ZuUIP_MsgUI::OnDestroy() {
    // Another box may have registered since; destroying this one must not clear that registration.
    if (MsgUIRegistered().Get() == this) MsgUIRegistered() = {};
}

void ZuUIP_MsgUI::Initialize() {
    // A request made before the object's first frame initialises the box
    // itself; the later Start must not hide that request again.
    if (initialized) return;
    initialized = true;
    // Has to come before the wiring, since goClose decides below whether the close button gets a
    // handler.
    FindParts();
    // The click handlers hold a reference that does not keep the box alive and check it first, so
    // a click after the box is destroyed does nothing.
    pf::Ref<ZuUIP_MsgUI> self(this);
    pf::SceneObject* go = gameObject();
    ZuUIButton::EventClick(go, "BTN_OK", [self] {
        if (self) self->OnClickOK();
    });
    ZuUIButton::EventClick(go, "BTN_Cancel", [self] {
        if (self) self->OnClickCancel();
    });
    auto back = [self] {
        if (self) self->OnBack();
    };
    if (goClose) ZuUIButton::EventClick(go, "BTN_Close", back);
    if (ZuObjectFinder::FindChild(go, "BlackBG")) ZuUIButton::EventClick(go, "BlackBG", back);
    // The box starts hidden. ShowMessage relies on this: were the object still active, the first
    // request would count as waiting behind a box that shows nothing.
    SetActive(false);
}

void ZuUIP_MsgUI::FindParts() {
    pf::SceneObject* go = gameObject();
    labelMessage = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Message", false));
    labelTitle =
        pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_TitleMessage", false));
    table = pf::Ref<pf::ui::Table>(ZuObjectFinder::FindComponent<pf::ui::Table>(go, "MessagePivot", false));
    grid = pf::Ref<pf::ui::Grid>(ZuObjectFinder::FindComponent<pf::ui::Grid>(go, "Button", false));
    goOK = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "BTN_OK"));
    goCancel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "BTN_Cancel"));
    goClose = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "BTN_Close"));
}

void ZuUIP_MsgUI::SetActive(bool isActive) { ZuUIComponent::SetActive(isActive); }

bool ZuUIP_MsgUI::p_isShowing() const { return activeSelf(); }

// --- requests ---

void ZuUIP_MsgUI::ShowMessageFromGameText(const std::string& messageKey, const std::string& titleMessageKey,
                                          ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX callback) {
    ShowMessage(LocalizationDB::Dynamic(messageKey), LocalizationDB::Dynamic(titleMessageKey), type,
                std::move(callback));
}

void ZuUIP_MsgUI::ShowMessageFromGameText(const std::string& messageKey, ZuE_MESSAGE_BOX_TYPE type,
                                          Callback_MESSAGE_BOX callback) {
    ShowMessage(LocalizationDB::Dynamic(messageKey), type, std::move(callback));
}

void ZuUIP_MsgUI::ShowMessage(const std::string& message, const std::string& title, ZuE_MESSAGE_BOX_TYPE type,
                              Callback_MESSAGE_BOX callback) {
    ShowCustomMessage(message, title, "", "", type, std::move(callback));
}

void ZuUIP_MsgUI::ShowMessage(const std::string& message, ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX callback) {
    ShowCustomMessage(message, "", "", "", type, std::move(callback));
}

// Mind the order of the strings: in this overload the second one is the OK text, while in the
// longer overload it is the title.
void ZuUIP_MsgUI::ShowCustomMessage(const std::string& message, const std::string& textOK,
                                    const std::string& textCancel, ZuE_MESSAGE_BOX_TYPE type,
                                    Callback_MESSAGE_BOX callback) {
    ShowCustomMessage(message, "", textOK, textCancel, type, std::move(callback));
}

void ZuUIP_MsgUI::ShowCustomMessage(const std::string& message, const std::string& title, const std::string& textOK,
                                    const std::string& textCancel, ZuE_MESSAGE_BOX_TYPE type,
                                    Callback_MESSAGE_BOX callback) {
    ZuMessageBoxInfo info;
    info.message = message;
    info.titleMessage = title;
    info.textOK = textOK;
    info.textCancel = textCancel;
    info.type = type;
    info.handler = std::move(callback);
    ShowMessage(info);
}

void ZuUIP_MsgUI::ShowMessage(const ZuMessageBoxInfo& info) {
    Initialize();
    // Each request gets its own shared copy. AnswerAndClose compares these pointers to tell
    // whether the same request is still on screen, so two requests with equal texts still count as
    // different.
    auto request = std::make_shared<ZuMessageBoxInfo>(info);
    // With A on screen, B and C wait here and are shown in that order as each one before them
    // closes.
    if (p_isShowing()) {
        queue.push_back(std::move(request));
        return;
    }
    Show(std::move(request));
}

void ZuUIP_MsgUI::Show(std::shared_ptr<ZuMessageBoxInfo> info) {
    SetActive(true);
    messageBoxInfo = std::move(info);
    const ZuMessageBoxInfo& request = *messageBoxInfo;
    handler = request.handler;
    // Error boxes are recognised by the type's name: ERROR_OK, ERROR_YES_NO and ERROR_OK_CANCEL
    // match. Renaming a type or adding one with ERROR in its name changes how the box behaves,
    // because isOnBack and the OK answer follow from this flag.
    isErrorBox = std::string(PfEnumTable(request.type).ToString(request.type)).find("ERROR") != std::string::npos;
    isOnBack = !isErrorBox;
    if (isErrorBox)
        if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>(); loading && loading->p_isLoading())
            loading->Show(false, 0.0f);
    if (pf::ui::Panel* panel = p_Panel()) {
        // Replaces the depth set by the template; each request brings its own depth and sorting
        // layer, so nothing carries over from the one before.
        panel->SetDepth(request.customDepth);
        panel->SetSortingOrder(request.customDepth);
        panel->SetSortingLayerName(request.customSortingLayer);
    }
    if (pf::ui::Label* title = labelTitle.Get()) {
        title->SetText(request.titleMessage);
        title->gameObject()->SetActive(!request.titleMessage.empty());
    }
    if (pf::ui::Label* message = labelMessage.Get()) message->SetText(request.message);
    // An empty button text selects the localised default word, so texts from an earlier request do
    // not remain.
    MsgUIButtonText(goOK.Get(), request.textOK.empty() ? LocalizationDB::Dynamic("확인") : request.textOK);
    MsgUIButtonText(goCancel.Get(), request.textCancel.empty() ? LocalizationDB::Dynamic("취소") : request.textCancel);
    MsgUIShow(goOK, MsgUIShowsOK(request.type));
    MsgUIShow(goCancel, MsgUIShowsCancel(request.type));
    MsgUIShow(goClose, isOnBack);
    // Runs after the buttons and title are shown or hidden and the texts set, as the layout
    // depends on them.
    if (pf::ui::Grid* buttons = grid.Get()) buttons->Reposition();
    if (pf::ui::Table* pivot = table.Get()) pivot->Reposition();
}

// --- answers ---

void ZuUIP_MsgUI::OnClickOK() { AnswerAndClose(isErrorBox ? Answer::ERROR_OK : Answer::OK); }

// Error boxes also answer CANCEL here; only their OK button has an answer of its own, ERROR_OK.
void ZuUIP_MsgUI::OnClickCancel() { AnswerAndClose(Answer::CANCEL); }

void ZuUIP_MsgUI::AnswerAndClose(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
    // The handler may destroy this box, close it or cause another request to be shown, so it is
    // checked afterwards through this reference.
    pf::Ref<ZuUIP_MsgUI> self(this);
    // Holding the request keeps its memory from being reused, so a later request cannot have the
    // same address and pass for this one.
    const std::shared_ptr<ZuMessageBoxInfo> onScreen = messageBoxInfo;
    // Called through a local copy, since a handler that calls Close clears the member while it is
    // still running. A request the handler makes with the box still up is queued and appears at
    // the Close below.
    if (Callback_MESSAGE_BOX callback = handler) callback(answer);
    // A handler that closed the box itself has ended this request; closing
    // again would dismiss the next waiting request unanswered.
    if (!self || messageBoxInfo != onScreen || !p_isShowing()) return;
    Close();
}

// True means the back action was used up here; false, when no box is shown, leaves it to the
// caller. An error box uses it up but stays open. A plain OK box counts it as OK, while other
// types, such as YES_NO, close without their handler being called.
bool ZuUIP_MsgUI::OnBack() {
    if (!p_isShowing()) return false;
    if (isErrorBox) return true;
    if (messageBoxInfo && messageBoxInfo->type == BoxType::OK) {
        AnswerAndClose(Answer::OK);
        return true;
    }
    Close();
    return true;
}

void ZuUIP_MsgUI::Close() {
    // Handler and request are cleared before the next one is shown, so an answer cannot reach the
    // handler of the request just closed.
    handler = nullptr;
    messageBoxInfo.reset();
    SetActive(false);
    if (queue.empty()) return;
    // Taken out of the queue before Show, so the request on screen is not also among the waiting
    // ones.
    std::shared_ptr<ZuMessageBoxInfo> next = std::move(queue.front());
    queue.pop_front();
    Show(std::move(next));
}

} // namespace Duskwarden::PvE
