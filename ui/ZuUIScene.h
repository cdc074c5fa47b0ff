#pragma once
// The base of the full-screen screens: one per ZuE_UI_SCENE id, loaded by
// the UI manager from its template, owning tab parts (ZuUIPart) keyed by part
// id, of which at most one shows.
//
// - On creation (Awake) the screen finds or adds its fade control and notch
//   anchor (ZuUIBaseLinks.h), then runs _OnCreate and _OnBegin. A screen that
//   should not fade or follow the notch calls WillNotPlayFade /
//   WillNotPlayNotch from _OnCreate.
// - ChangeScene(prev, part), which the UI manager calls while its current
//   screen is still the old one: closes the previous part when it differs and
//   is this screen's, hides every part, records and shows the new one. Only
//   when the screen is entered from another one (not a tab change inside it)
//   does it re-apply the notch, run _ChangeScene and fade in over 0.3 s.
// - CloseScene hides and closes every part (in registration order), drops the
//   resource manager's screen preloads and runs _CloseScene.
// - OnBack: the screen's own hook first, then its current part's.
//
// Decided: registering a part id twice is a programming slip in one screen's
// _OnCreate; it is logged, the first registration stays and FindPart/AddPart
// hand back that first part (none when it is of another class). A throw here
// would leave the screen half made: the engine would catch it in Awake and
// skip _OnBegin.
#include <string>
#include <string_view>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"
#include "ui/ZuUIBaseLinks.h"
#include "ui/ZuUIPart.h"


class ZuUIScene : public pf::ScriptBehaviour, public dw::IUIScene {
public:
    static constexpr float FADE_TIME = 0.3f;

    ZuUIScene() = default;
    // A copy of a screen (a tutorial shows one over its dimmer) starts with no
    // parts: its own wake registers those under its own object. The source's
    // registrations name the source's parts, so each would be taken for a
    // second registration and the copy would drive the source's parts.
    ZuUIScene(const ZuUIScene& other)
        : pf::ScriptBehaviour(other), dw::IUIScene(other), curPart(other.curPart) {}
    ZuUIScene& operator=(const ZuUIScene&) = delete;

    void SetData(ZuE_UI_SCENE type) { sceneType = type; }
    ZuE_UI_PART p_curPart() const { return curPart; }

    void ChangeScene(ZuE_UI_PART iPrevPartType, ZuE_UI_PART iPartType) override;
    void CloseScene() override;
    bool OnBack() override;

    // The descendant named childName (this object counts; depth-first, hidden
    // ones included) as the part `type`, its T added when missing; none when
    // there is no such object.
    template <class T>
    T* FindPart(ZuE_UI_PART type, std::string_view childName) {
        pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), childName);
        if (!child) return nullptr;
        if (IsDuplicate(type)) return dynamic_cast<T*>(GetPart(type));
        T* part = child->GetComponent<T>();
        if (!part) part = child->AddComponent<T>();
        RegisterPart(type, part);
        return part;
    }
    template <class T>
    void FindPart(ZuE_UI_PART type, std::string_view childName, T*& part) {
        part = FindPart<T>(type, childName);
    }
    // The part `type` made from a template under this screen's object through
    // the UI manager, its T added when the template has none (an abstract T
    // is only found: none when the template holds no such part).
    template <class T>
    T* AddPart(ZuE_UI_PART type, const std::string& templateName) {
        if (IsDuplicate(type)) return dynamic_cast<T*>(GetPart(type));
        T* part = ZuUIManager::Instance().CreateUI<T>(gameObject(), templateName, true);
        if (part) RegisterPart(type, part);
        return part;
    }

    void WillNotPlayFade() { _fade = {}; }
    void WillNotPlayNotch() { _notch = {}; }
    dw::IUIFade* p_fade() const { return _fade.Get(); }
    dw::IUINotch* p_notch() const { return _notch.Get(); }

    void AllHide();
    void AllClose();
    void ShowPart(ZuE_UI_PART type);

    // The registered part of the id, none when there is none.
    ZuUIPart* GetPart(ZuE_UI_PART type) const;
    int p_partCount() const { return static_cast<int>(UIPartList.size()); }

    void Awake() override;

protected:
    virtual void _OnCreate() {}
    virtual void _OnBegin() {}
    virtual void _ChangeScene(ZuE_UI_PART /*iPartType*/) {}
    virtual void _CloseScene() {}
    virtual bool _OnBack() { return false; }

    ZuE_UI_PART curPart = ZuE_UI_PART::None;

private:
    // Logs a second registration of the id.
    bool IsDuplicate(ZuE_UI_PART type) const;
    void RegisterPart(ZuE_UI_PART type, ZuUIPart* part);

    pf::OrderedMap<int, pf::Ref<ZuUIPart>> UIPartList;
    dw::LiveSlot<dw::IUIFade> _fade;
    dw::LiveSlot<dw::IUINotch> _notch;
};
