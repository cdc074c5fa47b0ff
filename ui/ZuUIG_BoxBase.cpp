/*
 * Turns the different request forms into one ZuMessageBoxInfo and passes it to Accept, which shows
 * it or puts it in the queue. The object's own active flag is the sign that the box is in use:
 * Accept tests it, Show sets it, and Close clears it before showing the next request. Awake has to
 * run before the first request, since it readies the fade control and leaves the box hidden.
 * Derived boxes join in through _OnCreate, _Accepts and _ShowMessage.
 */
#include "ui/ZuUIG_BoxBase.h"

#include <string_view>
#include <utility>

#include "core/Hooks.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "ui/base/ZuFadeControl.h"

namespace {

// Matches a part of the enum member's name, so renaming or adding a member can change which
// classes it falls in.
bool NameHas(ZuE_MESSAGE_BOX_TYPE type, std::string_view part) {
    return PfEnumTable(type).ToString(type).find(part) != std::string::npos;
}

} // namespace

bool ZuUIG_BoxBase::IsErrorType(ZuE_MESSAGE_BOX_TYPE type) { return NameHas(type, "ERROR"); }
bool ZuUIG_BoxBase::IsYesNoType(ZuE_MESSAGE_BOX_TYPE type) { return NameHas(type, "YES_NO"); }
bool ZuUIG_BoxBase::IsRetryType(ZuE_MESSAGE_BOX_TYPE type) { return NameHas(type, "RETRY_OK"); }
// "YES_NO" contains "NO", so a yes/no type is a cancel type too. Test IsYesNoType first where the
// two must differ.
bool ZuUIG_BoxBase::IsCancelType(ZuE_MESSAGE_BOX_TYPE type) { return NameHas(type, "CANCEL") || NameHas(type, "NO"); }

void ZuUIG_BoxBase::Awake() {
    _fadeControl = pf::Ref<ZuFadeControl>(GetComponent<ZuFadeControl>());
    if (!_fadeControl) _fadeControl = pf::Ref<ZuFadeControl>(gameObject()->AddComponent<ZuFadeControl>());
    // The hook runs with the fade control ready and the box still active. Hiding comes last and is
    // needed: Accept queues while the box is active, and only Close takes requests from the queue.
    _OnCreate();
    gameObject()->SetActive(false);
}

void ZuUIG_BoxBase::ShowMessage(const std::string& message, const std::string& titleMessage,
                                ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX callback) {
    SetMessage(message, titleMessage, "", "", type, ZuE_MESSAGE_TYPE::NORMAL, std::move(callback));
}

void ZuUIG_BoxBase::ShowMessage(const std::string& message, ZuE_MESSAGE_BOX_TYPE type,
                                Callback_MESSAGE_BOX callback) {
    SetMessage(message, "", "", "", type, ZuE_MESSAGE_TYPE::NORMAL, std::move(callback));
}

void ZuUIG_BoxBase::ShowMessageFromGameText(const std::string& messageKey, const std::string& titleKey,
                                            ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX callback) {
    // The texts are looked up when the request is made, so a request waiting in the queue keeps
    // the wording of that moment.
    SetMessage(LocalizationDB::Dynamic(messageKey), LocalizationDB::Dynamic(titleKey), "", "", type,
               ZuE_MESSAGE_TYPE::NORMAL, std::move(callback));
}

void ZuUIG_BoxBase::ShowMessageFromGameText(const std::string& messageKey, ZuE_MESSAGE_BOX_TYPE type,
                                            Callback_MESSAGE_BOX callback) {
    SetMessage(LocalizationDB::Dynamic(messageKey), "", "", "", type, ZuE_MESSAGE_TYPE::NORMAL, std::move(callback));
}

// With three strings the second is the OK text; in the overload with four it is the title.
void ZuUIG_BoxBase::ShowCustomMessage(const std::string& message, const std::string& okText,
                                      const std::string& cancelText, ZuE_MESSAGE_BOX_TYPE type,
                                      Callback_MESSAGE_BOX callback) {
    SetMessage(message, "", okText, cancelText, type, ZuE_MESSAGE_TYPE::CUSTOM, std::move(callback));
}

void ZuUIG_BoxBase::ShowCustomMessage(const std::string& message, const std::string& title,
                                      const std::string& okText, const std::string& cancelText,
                                      ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX callback) {
    SetMessage(message, title, okText, cancelText, type, ZuE_MESSAGE_TYPE::CUSTOM, std::move(callback));
}

void ZuUIG_BoxBase::ShowMessage(std::shared_ptr<ZuMessageBoxInfo> request) {
    // Accept dereferences the request, so null has to stop here. The record is shared with the
    // caller, not copied: changes made to it while it waits will show.
    if (!request) {
        ZuLogger::LogError("[ZuUIG_BoxBase.ShowMessage] request is null");
        return;
    }
    Accept(std::move(request));
}

void ZuUIG_BoxBase::SetMessage(const std::string& message, const std::string& title, const std::string& textOK,
                               const std::string& textCancel, ZuE_MESSAGE_BOX_TYPE type, ZuE_MESSAGE_TYPE boxType,
                               Callback_MESSAGE_BOX callback) {
    auto request = std::make_shared<ZuMessageBoxInfo>();
    request->message = message;
    request->titleMessage = title;
    request->textOK = textOK;
    request->textCancel = textCancel;
    request->type = type;
    request->boxType = boxType;
    request->handler = std::move(callback);
    Accept(std::move(request));
}

void ZuUIG_BoxBase::Accept(std::shared_ptr<ZuMessageBoxInfo> request) {
    if (!_Accepts(*request)) {
        ZuLogger::LogError("[" + gameObject()->Name() + ".ShowMessage] the box cannot show this kind of request");
        return;
    }
    // ActiveSelf ignores the parents, so a box under a hidden parent still counts as shown and the
    // request waits.
    if (gameObject()->ActiveSelf()) {
        msgQueue.push_back(std::move(request));
        return;
    }
    Show(request);
}

void ZuUIG_BoxBase::Show(const std::shared_ptr<ZuMessageBoxInfo>& request) {
    // Once the box is active, a request made by any later step here is queued and does not replace
    // this one.
    gameObject()->SetActive(true);
    if (ZuFadeControl* fade = _fadeControl.Get()) {
        // Set first so that the fade starts from 0, whatever alpha the previous message ended
        // with.
        fade->SetAlpha(0.0f);
        fade->FadeIn(nullptr, FADE_IN_TIME);
    }
    handler = request->handler;
    // Both flags are worked out afresh for each request, so a plain message after an error can be
    // dismissed again.
    isErrorBox = IsErrorType(request->type);
    isOnBack = !isErrorBox;
    if (isErrorBox)
        if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>(); loading && loading->p_isLoading())
            loading->Show(false, 0.0f);
    // The handler, flags and current request are in place before _ShowMessage, so an override can
    // read them.
    _current = request;
    _ShowMessage(*request);
}

void ZuUIG_BoxBase::Close() {
    // The handler is dropped without being called. Code that has to report a result must take or
    // call it before Close.
    handler = nullptr;
    _current.reset();
    // The box is hidden even when more requests wait, so each goes through its own activation and
    // fade in Show.
    gameObject()->SetActive(false);
    if (msgQueue.empty()) return;
    // Taken off the queue before Show, because _ShowMessage may itself lead to Close and use the
    // queue again. With B and C waiting behind A, closing A shows B and leaves C.
    std::shared_ptr<ZuMessageBoxInfo> next = std::move(msgQueue.front());
    msgQueue.pop_front();
    Show(next);
}

bool ZuUIG_BoxBase::OnBack() {
    if (!p_isShowing()) return false;
    // One press dismisses one request, since Close brings up the next in the queue. An error box
    // stays, yet the key still counts as used.
    if (isOnBack) Close();
    return true;
}

bool ZuUIG_BoxBase::p_isShowing() const { return gameObject()->ActiveSelf(); }
