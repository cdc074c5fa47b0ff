#pragma once
// The lobby popups: at most one instance per ZuE_UIPopup_Type, made from its
// template the first time it is asked for, the stack of popups that are
// showing (the back key reaches the topmost first), and the depth counter
// from which showing popups take their panel depths, so a popup opened later
// draws above the ones before it.
//
// - GetPopupUI(type, template): an empty entry (never made, or its object
//   destroyed with a scene) is made anew: the template is instantiated under
//   the UI manager's p_goUIRoot with zero local position and the popup's
//   Initialize runs once. Making a popup does not show it: the caller fills
//   and shows it (the popup's SetData).
// - ActivePopup(popup, true) pushes without a duplicate check;
//   ActivePopup(popup, false) pops only when that very popup is on top, so a
//   popup closed while not on top stays in the stack (and is skipped later:
//   a hidden popup does not take the back key).
// - OnBack asks the live entries from the top down and stops at the first
//   that takes the key.
// - p_depth: the next free panel depth; 0 reads as 20 (and becomes 20).
//   Popups give depths back by count, so it is exact only when they close in
//   the reverse order of their showing.
// - Clear destroys every popup (ascending type order) and resets the counter
//   and the stack.
//
// Decided: the typed accessors (p_simplePurchase, ...) are member templates
// whose default argument is the popup's class, forward-declared by the
// popup table, as the UI manager's screen accessors are (ZuUIManager.h).
//
// Decided: an instance whose template carries no popup component is logged
// and destroyed; the entry stays empty.
#include <memory>
#include <string>
#include <string_view>

#include "core/app/ZuSingleton.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIPopupTable.h"

class ZuUIPopupManager : public ZuSingleton<ZuUIPopupManager> {
public:
    static constexpr int POPUP_PANEL_DEPTH = 20;

    ~ZuUIPopupManager();

    // The popup of the type, made on first use; none when the template is
    // missing or carries no popup.
    dw::IUIPopup* GetPopupUI(ZuE_UIPopup_Type type, std::string_view prefName);
    template <class T>
    T* GetPopupUI(ZuE_UIPopup_Type type, std::string_view prefName) {
        return dynamic_cast<T*>(GetPopupUI(type, prefName));
    }
    // A fresh instance of a popup template under the UI root; its popup
    // component, none when it has none (the instance is then destroyed).
    dw::IUIPopup* LoadPoppuUI(std::string_view prefName);
    template <class T>
    T* LoadPoppuUI(std::string_view prefName) {
        return dynamic_cast<T*>(LoadPoppuUI(prefName));
    }

    void ActivePopup(dw::IUIPopup* popup, bool active);
    bool OnBack();
    // Whether a live popup stands in the stack; the generic form asks for one
    // of a given class.
    bool GetActivePopup() const;
    template <class T>
    bool GetActivePopup() const {
        for (int i = 0; i < ActiveCount(); ++i)
            if (dynamic_cast<T*>(ActiveAt(i))) return true;
        return false;
    }
    void Clear();

    int p_depth();
    void set_p_depth(int depth) { _maxDepth = depth; }

    // The showing stack, bottom first (entries may read none once destroyed).
    int ActiveCount() const;
    dw::IUIPopup* ActiveAt(int index) const;

#define DW_UI_POPUP_ACCESSOR_(name, value, templateName, accessor, cls) \
    template <class T = cls>                                            \
    T* accessor() {                                                     \
        return GetPopupUI<T>(ZuE_UIPopup_Type::name, templateName);     \
    }
    DW_UI_POPUPS(DW_UI_POPUP_ACCESSOR_)
#undef DW_UI_POPUP_ACCESSOR_

private:
    friend class ZuSingleton<ZuUIPopupManager>;
    struct State;
    ZuUIPopupManager();

    int _maxDepth = 0;
    std::unique_ptr<State> state_;
};
