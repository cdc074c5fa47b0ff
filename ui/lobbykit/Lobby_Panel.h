#pragma once
// The older lobby panel kit: a panel is a screen object with one component
// derived from Lobby_Panel<T> (T the panel's own class). Each class knows
// its one instance, opens and closes with the kit's alpha tween, and
// registers in LobbyPanelManager (LobbyPanelManager.h), through which groups
// of panels (static ones, closable popup ones) open or close at once.
//
// - Creation (Awake, or open() on an early-awake panel before the engine
//   woke it) takes the class's instance, registers with the manager, resets
//   the options, takes the widget panel of its own object and the default
//   fade-finish targets (the panel itself), runs _OnCreate and, for a static
//   panel, counts it as open. A second panel of a class that already has an
//   instance logs an error, takes the instance over and stops there.
// - The first frame (Start, or open() when early) runs OnStart, then OnOpen
//   when open; each later enable runs OnOpen.
// - The fades end through the kit's event delegates by method name
//   ("onfinishedFadeIn", "onfinishedFadeOut"): the per-class method table of
//   the panel's type registration, which RegisterPanelType below fills.
// - Destroying the instance forgets it, leaves the manager and runs
//   _OnRemove.
//
// Decided:
// - The creation set-up runs once per panel object. open() on an early-awake
//   panel activates its object, which already woke it; running it again
//   would register the panel twice and reset the options its _OnCreate set.
// - A destroyed panel always leaves the manager, also when it is no longer
//   its class's instance (the instance was set directly, or a second panel
//   took it over): the manager refers to panels without owning them and
//   must never keep one that is gone.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventDelegate.h"

namespace pf::ui {
class Panel;
class TweenAlpha;
} // namespace pf::ui

// What the manager sees of every panel, whatever its class.
class Lobby_Panel_Interface {
public:
    virtual ~Lobby_Panel_Interface() = default;
    // The name of the panel's screen object.
    virtual const std::string& Name() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // includeFading true: open and no fade running; false: open.
    virtual bool IsOpened(bool includeFading) const = 0;
    virtual bool IsClosable() const = 0;
    virtual bool IsStaticPanel() const = 0;
};

// The state and the fade machinery shared by every panel class; the
// per-class instance lives in Lobby_Panel<T>.
class Lobby_PanelBase : public pf::ScriptBehaviour, public Lobby_Panel_Interface {
public:
    // Flags.
    enum Options : int {
        None = 0,
        OpenableAfterEndGame = 1,
        FadeOff = 2,
        Static = 4,
        Closable = 8,
        UponPanel = 16,
        BigPopup = 32,
    };

    static constexpr const char* DEFAULT_FINISHED_FADE_IN = "onfinishedFadeIn";
    static constexpr const char* DEFAULT_FINISHED_FADE_OUT = "onfinishedFadeOut";

    Lobby_PanelBase();
    // Clones copy the template's settings; the run-time state starts anew.
    Lobby_PanelBase(const Lobby_PanelBase& other);
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    // --- Lobby_Panel_Interface ---
    const std::string& Name() const override { return pf::ScriptBehaviour::Name(); }
    void open() override;
    void close() override;
    bool IsOpened(bool includeFading) const override;
    bool IsClosable() const override;
    bool IsStaticPanel() const override;

    // --- options ---
    void SetOption(int options);
    void AddOption(int options);
    int GetOptions() const { return options; }
    bool IsFadeOff() const;
    // The whole set equals UponPanel / BigPopup (not one flag of it).
    bool IsBackkeyException() const;
    bool IsBigPopup() const;

    // Open and not static: opens every static panel, then closes this one.
    virtual void ReturnBack();

    void activePanel();
    void deactivePanel();
    void setPanelAlpha(float alpha);

    // --- the fade machinery ---
    void setFinishCallBack(pf::Component* target, const std::string& methodName);
    void clearEventList();
    void FadeIn();
    void FadeOut();
    void onfinishedFadeIn();
    void onfinishedFadeOut();

    pf::Component* Event_Target_Class_Fade_In() const { return monoEventTargetClassFadeIn.Get(); }
    void set_Event_Target_Class_Fade_In(pf::Component* target) { monoEventTargetClassFadeIn = target; }
    pf::Component* Event_Target_Class_Fade_Out() const { return monoEventTargetClassFadeOut.Get(); }
    void set_Event_Target_Class_Fade_Out(pf::Component* target) { monoEventTargetClassFadeOut = target; }
    bool IsFading() const { return isFading; }
    bool IsInitialized() const { return isInitialized; }

    // Set on the template.
    bool isEarlyAwake = false;
    bool isEarlyBackkeyControl = false; // nothing reads it
    pf::Ref<pf::ui::Panel> uiPanel;
    std::vector<pf::ui::EventDelegate> eventOnFinishedFadeList;
    pf::ui::EventDelegate eventOnFinishedFade;
    std::string callbackFinishedFadeIn = DEFAULT_FINISHED_FADE_IN;
    std::string callbackFinishedFadeOut = DEFAULT_FINISHED_FADE_OUT;
    float FADE_IN_DURATION = 0.25f;
    float FADE_OUT_DURATION = 0.25f;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The hooks, empty here.
    virtual void _OnCreate() {}
    virtual void _OnRemove() {}
    virtual void OnStart() {}
    virtual void OnOpen() {}
    virtual void OnOpened() {}
    virtual void OnClose() {}
    virtual void OnClosed() {}

    // The per-class instance (Lobby_Panel<T>).
    virtual bool HasInstance() const = 0;
    virtual bool IsInstance() const = 0;
    virtual void TakeInstance() = 0;
    virtual void ForgetInstance() = 0;

    bool isInitialized = false;
    bool isOpened = false;
    int options = None;
    pf::Ref<pf::Component> monoEventTargetClassFadeIn;
    pf::Ref<pf::Component> monoEventTargetClassFadeOut;
    bool isFading = false;

private:
    void Create();
    void FirstFrame();
    pf::ui::TweenAlpha* Tween();

    bool created_ = false;
    bool registered_ = false;
};

template <class T>
class Lobby_Panel : public Lobby_PanelBase {
public:
    // The known instance, else the first T under the main camera's object
    // (inactive objects included), remembered; none without either.
    static T* inst() {
        if (!Slot()) {
            if (pf::Camera* main = pf::Camera::Main())
                if (T* found = main->gameObject()->template GetComponentInChildren<T>(true)) Slot() = found;
        }
        return Slot().Get();
    }
    // The known instance, without searching.
    static T* Instance() { return Slot().Get(); }
    static void SetInstance(T* panel) { Slot() = panel; }
    // Tests only: forgets the instance.
    static void ResetInstanceForTests() { Slot().Reset(); }

    // Registers T under `name` with Lobby_PanelBase as its base, so the fade
    // ends reach it by name. Chain further entries on the result.
    static pf::TypeBuilder<T> RegisterPanelType(const std::string& name) {
        return pf::TypeRegistry::Register<T, Lobby_PanelBase>(name)
            .Method(DEFAULT_FINISHED_FADE_IN, &Lobby_PanelBase::onfinishedFadeIn)
            .Method(DEFAULT_FINISHED_FADE_OUT, &Lobby_PanelBase::onfinishedFadeOut);
    }

protected:
    bool HasInstance() const override { return static_cast<bool>(Slot()); }
    // By identity: while the panel is destroyed its handle already reads none.
    bool IsInstance() const override { return Slot().Raw() == static_cast<const T*>(this); }
    void TakeInstance() override { Slot() = static_cast<T*>(this); }
    void ForgetInstance() override { Slot().Reset(); }

private:
    static pf::Ref<T>& Slot() {
        static pf::Ref<T> instance;
        return instance;
    }
};
