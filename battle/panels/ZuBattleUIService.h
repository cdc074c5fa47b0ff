#pragma once
// The registry of the newer battle widgets, a battle panel of the battle
// scene (template "UI/ZuBattleUIService": the panel with its anchor roots
// "Root", "TopRoot", "BottomRoot", "LeftRoot" and "RightRoot" for CENTER,
// TOP, BOTTOM, LEFT and RIGHT; the other anchor kinds have none).
//
// GetUI<T> gives the one widget of class T, made on first use: the class's
// marker gives template, anchor and groups; the template is instantiated
// through the resource manager (dw::CoreResources::LoadInstantiate), hidden, put
// under the anchor's root keeping its local placement; the T on its root is
// taken (added, with a warning, when the template has none) and its Init
// runs once. An empty template name, an anchor without root, a missing
// template or a class without marker is logged and gives none, and nothing
// is kept, so the next call tries again. Widgets are never destroyed or
// cleared by the service; they live until the scene goes.
//
// OpenUI<T>(info) opens a widget of group EARLY_OPEN before handing it the
// data, any other after. The class operations log "ui is Null" when GetUI
// gives none. Asking whether a class is active never makes its widget; the
// group operations see only widgets already made, in the order they were
// made.
//
// Decided:
// - The service is a static panel: it opens with the HUD's static panels
//   and the pass-code scene closes and reopens it through the panel base.
// - The service registers itself with the back key for the supply panel, the
//   starting-set panel and the casting bar, whose test and action are
//   TryGetIsActiveUI and Close.
// - A record passed to OpenUI that is not a pf::Box is boxed: a polymorphic
//   class by shared_ptr (so widgets may test for its base class), anything
//   else by value.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battle/panels/ZuBattleUI.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class SceneObject;
}

class ZuBattleUIService : public Ingame_Panel<ZuBattleUIService>, public dw::IBackKeyTarget {
public:
    using Group = ZuE_BattleUIGroupType;
    using Anchor = ZuE_BattleUIAnchorType;

    static void BuildTemplate(pf::SceneObject& root);

    template <class T>
    T* GetUI() {
        static_assert(std::is_base_of_v<ZuBattleUI, T>);
        return static_cast<T*>(GetUI(ClassOf<T>()));
    }
    template <class T>
    void OpenUI() {
        if (ZuBattleUI* ui = Require(ClassOf<T>())) ui->Open();
    }
    template <class T>
    void OpenUI(const pf::Box& info) {
        OpenWith(ClassOf<T>(), info);
    }
    template <class T, class D>
        requires(!std::is_same_v<std::decay_t<D>, pf::Box>)
    void OpenUI(const D& info) {
        if constexpr (std::is_polymorphic_v<D>)
            OpenWith(ClassOf<T>(), pf::Box(std::make_shared<D>(info)));
        else
            OpenWith(ClassOf<T>(), pf::Box(info));
    }
    template <class T>
    void CloseUI() {
        if (ZuBattleUI* ui = Require(ClassOf<T>())) ui->Close();
    }
    template <class T>
    bool IsActiveUI() const {
        T* ui = nullptr;
        return TryGetIsActiveUI<T>(ui);
    }
    // `ui` is the made widget or none; true when it is made and active.
    template <class T>
    bool TryGetIsActiveUI(T*& ui) const {
        ui = static_cast<T*>(Cached(typeid(T)));
        return ui && ui->IsActive();
    }

    std::vector<ZuBattleUI*> GetGroupUI(Group group) const;
    std::vector<ZuBattleUI*> GetGroupUIList(Group group) const { return GetGroupUI(group); }
    bool IsActiveUI(Group group) const;
    void CloseUI(Group group);
    static bool ContainsUIType(const ZuBattleUI* ui, Group group);

    // The anchor's root, or none.
    pf::SceneObject* RootOf(Anchor anchor) const;
    int CachedCount() const { return _cachedUIDic.Count(); }

    // The back key's supply panel, starting-set panel and casting bar: active / closed.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

protected:
    void _OnCreate() override;

private:
    struct WidgetClass {
        const std::type_info& type;
        ZuBattleUI* (*find)(pf::SceneObject&);
        ZuBattleUI* (*add)(pf::SceneObject&);
    };
    template <class T>
    static const WidgetClass& ClassOf() {
        static const WidgetClass widgetClass{
            typeid(T), [](pf::SceneObject& o) -> ZuBattleUI* { return o.GetComponent<T>(); },
            [](pf::SceneObject& o) -> ZuBattleUI* { return o.AddComponent<T>(); }};
        return widgetClass;
    }

    ZuBattleUI* GetUI(const WidgetClass& widgetClass);
    // GetUI, logging "ui is Null" when it gives none.
    ZuBattleUI* Require(const WidgetClass& widgetClass);
    void OpenWith(const WidgetClass& widgetClass, const pf::Box& info);
    ZuBattleUI* Cached(const std::type_info& type) const;

    pf::OrderedMap<Anchor, pf::Ref<pf::SceneObject>> _rootDic;
    pf::OrderedMap<std::type_index, pf::Ref<ZuBattleUI>> _cachedUIDic;
};
