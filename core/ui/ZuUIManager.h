#pragma once
// The UI of every scene: the UI root and its camera, the registry of
// full-screen screens (one per ZuE_UI_SCENE id, each with tabs,
// ZuE_UI_PART), the registry of global screens that outlive scene loads, the
// current screen and part with one remembered return target, the back key,
// the screen metrics layout code asks for, and small widget helpers.
//
// - ChangeScene(type, part): the one way between lobby screens and tabs.
//   Refused while the player sits in a team room (a box says why); the tab
//   is corrected for the tournament and technology screens; on a screen
//   change every screen is hidden and the current one closed; every global
//   screen is told; the target is loaded from its template on first use,
//   shown and told to change parts while the current screen is still the
//   old one; then the current screen and part are set and the observer
//   (p_changeSceneCallBack) is told. The same screen and tab do nothing.
// - OnBack(): the back key, once a press (Update calls it when Escape is
//   released): ignored in battle-type scenes and the Zovuza story; then the
//   message box, the tooltip box, (ignored while loading, while a tutorial
//   locks it or a story runs), the start screen in the start scene (else the
//   quit box), the popups from the top, every global screen in registry
//   order, the current screen, and last MovePrevScene.
// - Global screens load on first use under "UI_Global" (made once outside
//   the start scene, kept across loads); entering the start or lobby scene
//   removes them so that they are rebuilt there. A destroyed one is loaded
//   again on the next access.
// - CreateSceneUI: the scene's "UI_Root", its camera, and the ids the scene
//   knows (the start screen; the lobby screens, loading the lobby,
//   game-waiting and pass-archive screens at once).
//
// Decided: the typed accessors (p_lobbyUI, p_door, ...) are member
// templates whose default argument is the screen's class, forward-declared
// here: `ZuUIManager::Instance().p_lobbyUI()` gives a ZuUIL_Lobby*, checked
// with dynamic_cast where the caller sees the class (none while not loaded
// or when the registered screen is of another class). The classes live in
// the modules above the core; the core itself names an interface instead
// (`p_door<dw::IDoorScreen>()`). No accessor of a lobby screen loads it.
//
// Decided: ChangeScene to an id without a screen template (the battle ids,
// which the battle scene's root asks for) loads nothing and goes on as for a
// template that failed to load: it records the screen and tells the
// observer. LoadUI itself refuses such an id (pf::ArgumentException).
//
// Decided: a template whose instance carries no component of the screen's
// kind is logged and its instance destroyed; nothing is registered, so the
// next access tries again without piling up objects.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/app/Callbacks.h"
#include "core/Hooks.h"
#include "core/app/ZuSingleton.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIScreenTable.h"
#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Event.h"

namespace pf {
class Camera;
class Component;
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuTutorialOpening;

class ZuUIManager : public ZuSingleton<ZuUIManager> {
public:
    ~ZuUIManager();

    // The design size.
    const float UI_SCREEN_WIDTH = 1280.0f;
    const float UI_SCREEN_HEIGHT = 720.0f;

    // --- screen flow ---
    void ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part);
    void OnBack();
    void MovePrevScene();
    // Remembers the current screen and part (or the given ones) as the back
    // key's return target; nothing while no screen is current.
    void SetReservationScene();
    void SetReservationScene(ZuE_UI_SCENE type, ZuE_UI_PART part);
    void ResetPrevScene();
    void QuitApplicationMessageBox();
    void CloseUI();

    ZuE_UI_SCENE p_curUIScene() const { return curUIScene_; }
    ZuE_UI_PART p_curUIPart() const { return curUIPart_; }
    ZuE_UI_SCENE p_reservationScene() const { return reservationScene_; }
    ZuE_UI_PART p_reservationPart() const { return reservationPart_; }
    Callback_SceneType& p_changeSceneCallBack() { return changeSceneCallBack_; }
    // The notch listeners (ZuNotchAnchor adds itself while shown).
    pf::Event<float>& p_updateNotchCallBack() { return updateNotchCallBack_; }

    // --- registries ---
    // The registered screen, none when the id is unknown or not loaded.
    dw::IUIScene* GetSceneUI(ZuE_UI_SCENE type) const;
    template <class T>
    T* GetSceneUI(ZuE_UI_SCENE type) const {
        return dynamic_cast<T*>(GetSceneUI(type));
    }
    // The global screen, loaded on first use; none when it cannot be loaded.
    dw::IUIGlobal* GetGlobalUI(ZuE_UI_SCENE eType);
    template <class T>
    T* GetGlobalUI(ZuE_UI_SCENE eType) {
        return dynamic_cast<T*>(GetGlobalUI(eType));
    }
    // The screen of the id from its template, its sceneType set; none when
    // the template is missing. An id without a screen template is
    // pf::ArgumentException.
    dw::IUIScene* LoadUI(ZuE_UI_SCENE type);
    // The global screen of the id: loaded and registered when it is not yet;
    // none without "UI_Global".
    dw::IUIGlobal* LoadUIGlobal(ZuE_UI_SCENE type);
    // The instance of a template placed under "UI_Global" (isGlobal) or the
    // UI root, its anchors refreshed; the returned component is the one of
    // the requested kind, none (the instance destroyed) when it has none.
    // (O only defers the object's members to the caller, who sees the
    // component type and so the engine's objects.)
    template <class T, class O = pf::SceneObject>
    T* LoadSceneUI(const std::string& templateName, bool isGlobal) {
        O* object = InstantiateScreen(templateName, isGlobal);
        if (!object) return nullptr;
        if (T* found = object->template GetComponent<T>()) return found;
        DropScreenWithoutComponent(object, templateName);
        return nullptr;
    }
    void DeleteGlobalUI(std::initializer_list<ZuE_UI_SCENE> types);
    // Every anchor of the kit on the object and below it gets the UI camera
    // (none for global screens) and is enabled.
    void RefreshUIAnchor(pf::SceneObject* root, bool isGlobal);
    // Registration as LoadUIGlobal and CreateSceneUI do it, for screens made
    // some other way; a screen that is no engine object is not kept.
    void RegisterGlobalUI(ZuE_UI_SCENE type, dw::IUIGlobal* screen);
    void RegisterSceneUI(ZuE_UI_SCENE type, dw::IUIScene* screen);

    // --- scene set-up and clearing ---
    void CreateSceneUI();
    void CreateGlobalUI();
    // The start screen; its own overlays are found on its descendants
    // "UIS_Loading", "UIS_MessageBox" and "UIS_FadeInOut". `owner` is the
    // start screen's component (or object), whose destruction forgets it.
    void SetStartSceneUI(pf::Object* owner, dw::IStartScreen* startUI);
    void ClearGlobalUIWhenStartBattle();
    void ClearUIWhenStartBattle();

    // --- the per-frame step and screen metrics ---
    void Update();
    void Initialize();
    void SetScreenCamera();
    void SetUIScreenSize();
    pf::Vector3 GetIncreaseUIScreenSizeForRootSize() const;
    std::pair<int, int> GetTightDimensions() const;
    void PadSkinSize(pf::SceneObject* target, float size, float posY) const;
    void ObjectSizeUpToMatchScreen(pf::SceneObject* target) const;
    static pf::Vector2 GetDirectionPos(E_DIRECTION dir, pf::Vector2 size, float addPosX, float addPosY);
    void SetDisplayNotch(float value);
    float displayNotchValue = 0.0f;
    pf::Vector2 p_uiScreenSize() const { return uiScreenSize_; }
    bool p_isPadScreen() const { return isPadScreen_; }
    void set_p_isPadScreen(bool value) { isPadScreen_ = value; }

    // --- roots ---
    // After the first camera set-up, the UI root's descendant "Camera".
    pf::SceneObject* p_goUIRoot() const { return goUIRoot_.Get(); }
    void set_p_goUIRoot(pf::SceneObject* root);
    pf::Camera* p_uiRootCamera() const;
    void set_p_uiRootCamera(pf::Camera* camera);
    pf::SceneObject* p_goUIGlobal() const { return goUIGlobal_.Get(); }

    // --- widget helpers ---
    pf::ui::Label* SetUILabel(pf::SceneObject* goUI, std::string_view strUI, const std::string& strText,
                              bool getGameText);
    void SetUILabel(pf::SceneObject* go, const std::string& label, bool getGameText);
    pf::ui::Sprite* SetSprite(pf::SceneObject* goUI, std::string_view strUI, const std::string& sprName);
    pf::ui::Sprite* SetSprite(pf::SceneObject* ui, const std::string& sprName);
    void CreateTexture(pf::ui::TextureWidget* uiTex, const std::string& texName);
    pf::ui::TextureWidget* CreateTexture(pf::SceneObject* goTarget, const std::string& strTexName);
    pf::ui::TextureWidget* CreateTexture(pf::SceneObject* go, std::string_view goTarget, const std::string& texture);
    void ChangeMaterial(pf::SceneObject* ui, const std::string& name);
    static pf::SceneObject* SetSceneObjectActive(pf::SceneObject* root, std::string_view childName, bool active);
    // A new instance of the template named after it, under the parent with
    // zero local position; none when the template failed.
    pf::SceneObject* CreateUI(pf::SceneObject* parent, const std::string& templateName);
    pf::SceneObject* CreateUI(pf::Transform* parent, const std::string& templateName);
    template <class T, class O = pf::SceneObject>
    T* CreateUI(pf::SceneObject* parent, const std::string& templateName, bool addComponent = true) {
        O* object = CreateUI(parent, templateName);
        if (!object) return nullptr;
        T* found = object->template GetComponent<T>();
        // An abstract T (a role the template's own class plays) is only found.
        if constexpr (!std::is_abstract_v<T>)
            if (!found && addComponent) found = object->template AddComponent<T>();
        return found;
    }

    // --- typed accessors (see the decision above) ---
#define DW_UI_SCREEN_ACCESSOR_(id, templateName, accessor, cls) \
    template <class T = cls>                                    \
    T* accessor() const {                                       \
        return dynamic_cast<T*>(GetSceneUI(ZuE_UI_SCENE::id));  \
    }
    DW_UI_LOBBY_SCREENS(DW_UI_SCREEN_ACCESSOR_)
#undef DW_UI_SCREEN_ACCESSOR_

    // p_messageBox, p_loading and p_fadeInOut are the start screen's own
    // overlays in the start scene; p_lobbyGlobalUI is none outside the lobby.
#define DW_UI_GLOBAL_ACCESSOR_(id, templateName, startTemplate, accessor, cls) \
    template <class T = cls>                                                   \
    T* accessor() {                                                            \
        return dynamic_cast<T*>(GlobalAccessor(ZuE_UI_SCENE::id));             \
    }
    DW_UI_GLOBAL_SCREENS(DW_UI_GLOBAL_ACCESSOR_)
#undef DW_UI_GLOBAL_ACCESSOR_

    template <class T = ZuUIG_Loading>
    T* p_s_loading() const {
        return dynamic_cast<T*>(sLoading_.Get());
    }
    template <class T = ZuUIG_MessageBox>
    T* p_s_messageBox() const {
        return dynamic_cast<T*>(sMessageBox_.Get());
    }
    template <class T = ZuUIG_FadeInOut>
    T* p_s_fadeInOut() const {
        return dynamic_cast<T*>(sFadeInOut_.Get());
    }
    void set_p_s_loading(dw::IUIGlobal* screen) { sLoading_ = dw::LiveSlotOf(screen); }
    void set_p_s_messageBox(dw::IUIGlobal* screen) { sMessageBox_ = dw::LiveSlotOf(screen); }
    void set_p_s_fadeInOut(dw::IUIGlobal* screen) { sFadeInOut_ = dw::LiveSlotOf(screen); }

    template <class T = ZuUIS_StartSceneUI>
    T* p_startUI() const {
        return dynamic_cast<T*>(startUI_.Get());
    }

    // The opening cut-scene player, made on first use under the UI root from
    // "Tutorial_Opening".
    template <class T = ZuTutorialOpening>
    T* p_cutScene() {
        if (!cutScene_) cutScene_ = pf::Ref<pf::Component>(CreateUI<T>(goUIRoot_.Get(), "Tutorial_Opening"));
        return dynamic_cast<T*>(cutScene_.Get());
    }

private:
    friend class ZuSingleton<ZuUIManager>;
    struct Registries;
    ZuUIManager();

    dw::IUIGlobal* GlobalAccessor(ZuE_UI_SCENE type);
    pf::SceneObject* InstantiateScreen(const std::string& templateName, bool isGlobal);
    void DropScreenWithoutComponent(pf::SceneObject* object, const std::string& templateName);
    bool CheckChangeScene(ZuE_UI_SCENE type);
    ZuE_UI_PART CheckChangePart(ZuE_UI_SCENE scene, ZuE_UI_PART part) const;

    std::unique_ptr<Registries> registries_;
    int screenOrgWidth_ = 0;
    int screenOrgHeight_ = 0;
    pf::Vector2 uiScreenSize_;
    bool isPadScreen_ = false;
    ZuE_UI_SCENE curUIScene_ = ZuE_UI_SCENE::None;
    ZuE_UI_PART curUIPart_ = ZuE_UI_PART::None;
    ZuE_UI_SCENE reservationScene_ = ZuE_UI_SCENE::None;
    ZuE_UI_PART reservationPart_ = ZuE_UI_PART::None;
    pf::Ref<pf::SceneObject> goUIRoot_;
    pf::Ref<pf::SceneObject> goUIGlobal_;
    pf::Ref<pf::Component> uiRootCamera_;
    Callback_SceneType changeSceneCallBack_;
    pf::Event<float> updateNotchCallBack_;
    dw::LiveSlot<dw::IUIGlobal> sLoading_;
    dw::LiveSlot<dw::IUIGlobal> sMessageBox_;
    dw::LiveSlot<dw::IUIGlobal> sFadeInOut_;
    dw::LiveSlot<dw::IStartScreen> startUI_;
    pf::Ref<pf::Component> cutScene_;
};
