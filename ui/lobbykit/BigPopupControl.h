#pragma once
// The older lobby's full-screen big popup: a lobby panel whose direct
// children carry views (BigPopUpView), one per kind, shown one at a time.
//
// - Init builds the registry once: every direct child with a view, in child
//   order; a second view of a kind already registered is ignored.
// - open(kind) hides the open views, opens the panel (the kit's fade) and
//   opens the view of the kind; a kind without a view is logged and leaves
//   the views hidden and the panel as it was.
// - A view shows its content only after its data request succeeded; a failed
//   request hides it again (the panel stays open, empty).
// - Hiding a view's object, whatever hides it, clears its open mark and runs
//   its OnClose once.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/lobbykit/Lobby_Panel.h"
#include "ui/lobbykit/BigPopUpView.h"

namespace pf {
class Transform;
}

class BigPopupControl : public Lobby_Panel<BigPopupControl> {
public:
    void Init();
    void open(BigPopupCategory kind);
    using Lobby_PanelBase::open;
    // The first registered view of the kind, or none (logged).
    BigPopUpView* GetBigPopupInst(BigPopupCategory kind) const;
    // The first registered view of type T, whatever its kind, or none (logged).
    template <class T>
    T* GetBigPopupInst() const {
        for (const pf::Ref<BigPopUpView>& view : popupView)
            if (T* typed = dynamic_cast<T*>(view.Get())) return typed;
        LogMissingType(TypeNameOf(typeid(T)));
        return nullptr;
    }
    // Bound to the close button by the scene.
    void OnClickClose();
    void SetActiveCloseButton(bool active);
    void ReturnBack() override;
    bool IsOpened(bool includeFading) const override;
    // Hides every registered view that is open.
    void ResetView();

    const std::vector<pf::Ref<BigPopUpView>>& Views() const { return popupView; }

    std::vector<pf::Ref<BigPopUpView>> popupView;
    pf::Ref<pf::Transform> closeButton;

protected:
    void _OnCreate() override;
    void OnClose() override;

private:
    static std::string TypeNameOf(const std::type_info& type);
    static void LogMissingType(const std::string& typeName);
    BigPopUpView* FindView(BigPopupCategory kind) const;
};
