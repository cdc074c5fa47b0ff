#pragma once
// The base of the message boxes: a global screen that shows one request at a
// time and queues the requests that arrive meanwhile, in order.
//
// - Creation (Awake): finds the fade control on its own object, adding one
//   when missing, runs _OnCreate, then hides the box.
// - A request while the box is shown waits in msgQueue. Otherwise it is shown
//   at once: the box activates and fades in over 0.15 s from alpha 0, takes
//   the request's handler, is an error box for the types whose name holds
//   "ERROR" (then it may not be dismissed and it takes the loading overlay
//   off the screen), and runs _ShowMessage with the request.
// - Close hides the box at once (no fade-out), forgets the handler and shows
//   the first queued request, as it was requested (ZuMessageBoxInfo.h).
// - The base's OnBack: false while hidden; otherwise it closes a box that may
//   be dismissed and takes the key either way.
//
// Decided: a box refuses (logs and ignores) a request of a record kind it
// cannot show before it activates or queues anything: an input box given a
// plain request would otherwise be shown with the last request's content and
// the new request's handler.
#include <deque>
#include <memory>
#include <string>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIGlobal.h"

class ZuFadeControl;

class ZuUIG_BoxBase : public ZuUIGlobal, public dw::IMessageBox {
public:
    static constexpr float FADE_IN_TIME = 0.15f;

    // --- the type classes, by the names of ZuE_MESSAGE_BOX_TYPE ---
    static bool IsErrorType(ZuE_MESSAGE_BOX_TYPE type);   // "ERROR"
    static bool IsYesNoType(ZuE_MESSAGE_BOX_TYPE type);   // "YES_NO"
    static bool IsRetryType(ZuE_MESSAGE_BOX_TYPE type);   // "RETRY_OK"
    static bool IsCancelType(ZuE_MESSAGE_BOX_TYPE type);  // "CANCEL" or "NO"

    void Awake() override;

    // --- requests (dw::IMessageBox and the forms without a title) ---
    void ShowMessage(const std::string& message, const std::string& titleMessage, ZuE_MESSAGE_BOX_TYPE type,
                     Callback_MESSAGE_BOX handler) override;
    void ShowMessage(const std::string& message, ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler);
    void ShowMessageFromGameText(const std::string& messageKey, const std::string& titleKey,
                                 ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler) override;
    void ShowMessageFromGameText(const std::string& messageKey, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override;
    void ShowCustomMessage(const std::string& message, const std::string& okText, const std::string& cancelText,
                           ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler);
    void ShowCustomMessage(const std::string& message, const std::string& title, const std::string& okText,
                           const std::string& cancelText, ZuE_MESSAGE_BOX_TYPE type,
                           Callback_MESSAGE_BOX handler) override;
    // A request the caller built: its own depth and layer, or an input form.
    void ShowMessage(std::shared_ptr<ZuMessageBoxInfo> request);
    // Builds a request with the default depth and layer and accepts it.
    void SetMessage(const std::string& message, const std::string& title, const std::string& textOK,
                    const std::string& textCancel, ZuE_MESSAGE_BOX_TYPE type, ZuE_MESSAGE_TYPE boxType,
                    Callback_MESSAGE_BOX handler);

    virtual void Close();
    bool OnBack() override;

    bool p_isShowing() const;
    // The request on screen, none while hidden.
    const ZuMessageBoxInfo* p_current() const { return _current.get(); }
    // The same request as the one owner shares it: a watcher that keeps it as
    // a weak pointer can tell the next request from it, which a raw pointer
    // cannot once the first is freed and its memory reused.
    std::weak_ptr<const ZuMessageBoxInfo> p_currentRequest() const { return _current; }
    const std::deque<std::shared_ptr<ZuMessageBoxInfo>>& p_msgQueue() const { return msgQueue; }
    bool p_isErrorBox() const { return isErrorBox; }
    bool p_isOnBack() const { return isOnBack; }

protected:
    virtual void _OnCreate() {}
    // Whether the box can show this kind of request (every kind in the base).
    virtual bool _Accepts(const ZuMessageBoxInfo& /*request*/) const { return true; }
    virtual void _ShowMessage(const ZuMessageBoxInfo& /*request*/) {}

    std::deque<std::shared_ptr<ZuMessageBoxInfo>> msgQueue;
    Callback_MESSAGE_BOX handler;
    // The request on screen (_messageBoxInfo), none while hidden.
    std::shared_ptr<const ZuMessageBoxInfo> _current;
    bool isOnBack = true;
    bool isErrorBox = false;
    pf::Ref<ZuFadeControl> _fadeControl;

private:
    void Accept(std::shared_ptr<ZuMessageBoxInfo> request);
    void Show(const std::shared_ptr<ZuMessageBoxInfo>& request);
};
