#pragma once
// The full-screen invisible touch area behind the open popups: a tap on it
// closes the open closable panels, unless a blocking panel is open. Whether
// its object is shown is its only state; while shown the back key closes the
// popups through Close (back-key status CLOSE).
#include "core/Hooks.h"
#include "core/app/ComponentInstance.h"

class Ingame_MainCollider : public ComponentInstance<Ingame_MainCollider>, public dw::IBackKeyTarget {
public:
    Ingame_MainCollider() = default;
    Ingame_MainCollider(const Ingame_MainCollider& other) : ComponentInstance(other) {}

    // Shows or hides the touch area; the back-key status becomes CLOSE when
    // shown and NONE when hidden.
    void SetActiveMainCollider(bool active);
    // A tap on the touch area (the other two do exactly the same): nothing
    // while hidden or while a blocking panel is open (a debug line each);
    // else the registry closes the open closable panels and the area hides.
    void OnClickCloseCollider();
    void OnClickAutoCloseCollider() { OnClickCloseCollider(); }
    void Close() { OnClickCloseCollider(); }
    // The registry's closeAllPopupPanel / closeAll, then the area hides
    // without touching the back-key status (the match has ended).
    void CloseAllPopupPanel();
    void CloseAllPanel();

    // --- dw::IBackKeyTarget (MainCollider) ---
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

protected:
    void _OnCreate() override;
};
