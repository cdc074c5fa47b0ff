#pragma once
// The base of the lobby popups. The popup manager makes each popup once from
// its template and runs Initialize; the popup is then reused, a closed one
// staying as an inactive object.
//
// - SetData(data) opens it: takes panel depths, activates the object, pushes
//   it on the manager's showing stack (on every call, also when it is open
//   already), plays UI_POPUP_OPEN, runs _SetData and fades in over 0.3 s.
// - Close pops it when it is on top, plays the close sound and fades out over
//   0.3 s; when the fade has ended it runs _Close, gives its depths back and
//   deactivates.
// - Panel depths come from the manager's shared counter (p_depth, 20 when
//   unset): the popup's panels (its own object first, then each descendant
//   with a panel, not looking below one) get consecutive depths, so a popup
//   opened later draws above the ones before it.
//
// Decided: the counter is kept at one past the highest depth a popup still
// holds (0, read as 20, when none holds). Handing depths back by count alone
// would let a popup that closes while a later one is still open pull the
// counter into the later one's range, and the next popup would then draw at
// the same depths as the one still open. Closing in the reverse order of
// opening gives the same counter either way.
//
// Decided: a popup opened again while its closing fade still runs stays
// open: the close that was under way is dropped (no _Close, no depth return,
// no deactivation), so a popup on the showing stack never ends up hidden.
#include <any>
#include <string>
#include <string_view>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIBaseLinks.h"

namespace pf {
class Transform;
}

class ZuUIPopup : public pf::ScriptBehaviour, public dw::IUIPopup {
public:
    static constexpr float FADE_TIME = 0.3f;

    void Initialize() override;
    // Makes the named descendant a close button; nothing when there is none.
    void SetCloseButton(std::string_view name);
    void SetData(const std::any& data);
    virtual void Close();
    bool OnBack() override;

    void SetPanelDepth();
    void RefreshPanelDepth();
    void ReturnPopupDepth();

    // A child made from a template through the UI manager, its panels
    // joining this popup's depths.
    template <class T>
    T* CreateUI(pf::SceneObject* parent, const std::string& templateName, bool addComponent) {
        T* made = ZuUIManager::Instance().CreateUI<T>(parent, templateName, addComponent);
        RefreshPanelDepth();
        return made;
    }

    int p_depthCount() const { return _depthCount; }
    int p_topDepth() const { return _topDepth; }
    // Closing: the fade-out runs and the close has not completed.
    bool p_isClosing() const { return closing_; }
    dw::IUIFade* p_fade() const { return _fade.Get(); }

    void OnDestroy() override;

protected:
    virtual void _PlayCloseSound();
    virtual void _OnCreate() {}
    virtual bool _OnBack() { return false; }
    virtual void _SetData(const std::any& data) = 0;
    virtual void _Close() = 0;

private:
    void CompleteClose(unsigned openCount);

    dw::LiveSlot<dw::IUIFade> _fade;
    int _depthCount = 0;
    int _topDepth = 0;
    bool closing_ = false;
    // Counts the openings, so a close completion knows a later one happened.
    unsigned openCount_ = 0;
};
