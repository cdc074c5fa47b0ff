#pragma once
// The base of every battle panel: one instance per panel type, registered
// with the panel registry, opened and closed with a short alpha fade, with
// its hooks called in a fixed order and a bit set of options.
//
// A panel class derives from Ingame_Panel<itself> and registers its type
// with RegisterIngamePanel<T>(name), which gives it the fade-end methods
// "onfinishedFadeIn" and "onfinishedFadeOut" by name.
//
// Hooks a panel sees: _OnCreate once (options are None before it; it sets
// them, finds its widgets, subscribes); OnInit once before its first frame;
// for every opening OnOpen (object shown), OnOpened (fully shown); for every
// closing OnClose (closing starts), OnClosed (fully hidden); _OnRemove once
// when the panel is destroyed. A panel whose object starts hidden is created
// inside its first open, before open decides about the fade, so the fade
// follows the options _OnCreate set.
//
// Decided:
// - A second panel of a type that already has a live instance does not take
//   the slot: an error naming the existing panel's object is logged and the
//   second component is destroyed at once, unregistered and never prepared,
//   so inst keeps answering the fully built first panel and the second's
//   removal runs no _OnRemove.
// - Fade ends are called by method name on the fade-end targets (the panel
//   itself unless set otherwise), through the widget kit's event delegates;
//   a panel whose type lists no such method (never registered) is called
//   directly, so its fades still end. One fade-end callback is pending at a
//   time, and a new fade replaces it.
// - The container (uiPanel) is the widget kit's panel on the panel's own
//   object unless set; without one getAlpha answers 0 and alpha changes
//   reach nothing.
#include <string>
#include <string_view>
#include <vector>

#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/EventDelegate.h"

namespace pf::ui {
class Panel;
class TweenAlpha;
} // namespace pf::ui

// The type-independent part of Ingame_Panel<T>.
class Ingame_PanelBase : public pf::ScriptBehaviour, public Ingame_Panel_Interface {
public:
    PF_ENUM_FLAGS_IN_CLASS(Options, int, (None, 0), (OpenableAfterEndGame, 1), (FadeOff, 2), (Static, 4),
                           (Closable, 8), (BlockBackEvent, 16), (ForceOpen, 32));

    // --- Ingame_Panel_Interface ---
    const std::string& Name() const override { return pf::ScriptBehaviour::Name(); }
    // Opens the panel and, for a closable one, shows the main collider;
    // nothing when it is open or IsAvailable says no.
    void openPopup() override;
    // Nothing when open; else shows the panel and fades it in (or sets the
    // alpha to 1 and calls OnOpened at once with FadeOff or no fade-in time).
    void open() override;
    // Nothing when closed; else OnClose, then the fade-out (or at once as
    // for open); a closable panel hides the main collider.
    void close() override;
    float getAlpha() override;
    // OnClosed; clears the fading and opened marks; alpha 0; empties the
    // fade-end list; hides the panel's object.
    void onfinishedFadeOut() override;
    bool IsOpened() const override { return isOpened; }
    bool IsFading() const override { return isFading; }
    bool IsClosable() const override { return HasOption(Options::Closable); }
    bool IsStaticPanel() const override { return HasOption(Options::Static); }
    bool IsBlockBackEvent() const override { return HasOption(Options::BlockBackEvent); }

    // Whether the panel may open as a popup now: always with
    // OpenableAfterEndGame; else not once the match was won or has ended.
    virtual bool IsAvailable();

    void SetOption(Options value) { options = value; }
    void AddOption(Options value) { options = options | value; }
    bool IsFadeOff() const { return HasOption(Options::FadeOff); }
    Options p_options() const { return options; }

    void setPanelAlpha(float alpha);
    // Aims the single fade-end callback at (target, methodName) and makes it
    // the alpha tween's only finish handler.
    void setFinishCallBack(pf::Component* target, const std::string& methodName);
    void clearEventList();
    void FadeIn();
    void FadeOut();
    // End of a fade-in: OnOpened, then the fading mark clears.
    void onfinishedFadeIn();
    void activePanel();
    void deactivePanel();

    pf::Component* Event_Target_Class_Fade_In() const { return monoEventTargetClassFadeIn.Get(); }
    void set_Event_Target_Class_Fade_In(pf::Component* target) { monoEventTargetClassFadeIn = target; }
    pf::Component* Event_Target_Class_Fade_Out() const { return monoEventTargetClassFadeOut.Get(); }
    void set_Event_Target_Class_Fade_Out(pf::Component* target) { monoEventTargetClassFadeOut = target; }

    // Scene data: the container, the fade lengths in seconds (0: no fade).
    void SetUiPanel(pf::ui::Panel* panel);
    pf::ui::Panel* p_uiPanel() const;
    float FADE_IN_DURATION = 0.2f;
    float FADE_OUT_DURATION = 0.1f;

    bool p_isInitialized() const { return isInitialized; }
    // The pending fade-end callbacks (for the tween and for tests).
    const std::vector<pf::ui::EventDelegate>& p_eventOnFinishedFadeList() const { return eventOnFinishedFadeList; }

    // --- engine lifecycle ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    Ingame_PanelBase() = default;
    Ingame_PanelBase(const Ingame_PanelBase& other);

    virtual void _OnCreate() {}
    virtual void _OnRemove() {}
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnOpened() {}
    // Returns every pooled UI item under the panel's object, hidden ones
    // included, to its pool.
    virtual void OnClose();
    virtual void OnClosed() {}

    // The per-type instance slot, kept by Ingame_Panel<T>.
    virtual Ingame_PanelBase* InstanceSlot() const = 0;
    virtual void TakeInstanceSlot() = 0;
    virtual void ClearInstanceSlot() = 0;

    bool HasOption(Options bit) const { return (static_cast<int>(options) & static_cast<int>(bit)) != 0; }

    bool isInitialized = false;
    pf::Ref<pf::ui::Panel> uiPanel;
    std::vector<pf::ui::EventDelegate> eventOnFinishedFadeList;
    pf::ui::EventDelegate eventOnFinishedFade;
    bool hasFadeCallback = false;
    pf::Ref<pf::Component> monoEventTargetClassFadeIn;
    pf::Ref<pf::Component> monoEventTargetClassFadeOut;
    Options options = Options::None;
    bool isFading = false;
    bool isOpened = false;
    std::string callbackFinishedFadeIn = "onfinishedFadeIn";
    std::string callbackFinishedFadeOut = "onfinishedFadeOut";

private:
    pf::ui::TweenAlpha* AlphaTween();
    static pf::ui::EventDelegate FadeEndDelegate(pf::Component* target, const std::string& methodName);
    // Refused as a duplicate: no hooks, no calls through the interface.
    bool refused_ = false;
};

template <class T>
class Ingame_Panel : public Ingame_PanelBase {
public:
    // The panel of type T: the instance, else the first active T in the
    // loaded scenes, else the first T under the main camera, hidden ones
    // included; none when the scene holds none.
    static T* inst();

protected:
    Ingame_Panel() = default;
    Ingame_Panel(const Ingame_Panel& other) : Ingame_PanelBase(other) {}

    Ingame_PanelBase* InstanceSlot() const override { return _instance.Get(); }
    void TakeInstanceSlot() override { _instance = pf::Ref<T>(static_cast<T*>(this)); }
    void ClearInstanceSlot() override { _instance.Reset(); }

    inline static pf::Ref<T> _instance;
};

namespace ingame_panel_detail {
// The first component of the type-erased test under the main camera, hidden
// ones included.
pf::Component* FindUnderMainCamera(bool (*isType)(pf::Component*));
} // namespace ingame_panel_detail

template <class T>
T* Ingame_Panel<T>::inst() {
    if (!_instance) _instance = pf::Ref<T>(pf::FindObjectOfType<T>());
    if (!_instance) {
        pf::Component* found = ingame_panel_detail::FindUnderMainCamera(
            [](pf::Component* c) { return dynamic_cast<T*>(c) != nullptr; });
        _instance = pf::Ref<T>(dynamic_cast<T*>(found));
    }
    return _instance.Get();
}

// Registers a panel type (the fade-end methods come with it).
template <class T>
auto RegisterIngamePanel(std::string fullName) {
    return pf::TypeRegistry::Register<T, Ingame_PanelBase>(std::move(fullName));
}
// The base's methods by name; called once by the session's registration.
void RegisterIngamePanelBase();
