#pragma once
// The UI manager, in the least form the scene flow needs; the screen tables,
// popups, back key and notch handling come with the rest of the UI layer.
//
// What it does now:
// - Keeps the screens that register themselves: the door (p_door), the
//   global loading overlay (p_loading), the start screen (p_startUI), global
//   screens by id and lobby screens by id. Registrations read as none once
//   their owner is destroyed.
// - CloseUI: closes the current screen when it is registered, then forgets
//   the current screen and part and both screen callbacks.
// - ClearGlobalUIWhenStartBattle: destroys the global screens 1, 2, 3, 5, 7
//   and 9 (the loading overlay 6 and the door 8 stay), then unloads unused
//   assets. ClearUIWhenStartBattle: destroys the screen registered under
//   B_Loading (54), then unloads unused assets again.
// - Update, CreateSceneUI and ChangeScene do nothing yet.
#include <functional>
#include <map>

#include "core/app/Callbacks.h"
#include "core/Hooks.h"
#include "core/app/LiveSlot.h"
#include "core/app/ZuSingleton.h"
#include "platform/engine/Object.h"

class ZuUIManager : public ZuSingleton<ZuUIManager> {
public:
    static constexpr int B_Battle = 55;
    static constexpr int B_Loading = 54;
    static constexpr int PartNone = 0;

    dw::IDoorScreen* p_door() const { return door_.Get(); }
    void SetDoor(pf::Object* owner, dw::IDoorScreen* door) { door_ = {owner, door}; }
    void ForgetDoor(const pf::Object* owner) { if (door_.Holds(owner)) door_.Reset(); }

    dw::ILoadingOverlay* p_loading() const { return loading_.Get(); }
    void SetLoading(pf::Object* owner, dw::ILoadingOverlay* loading) { loading_ = {owner, loading}; }
    void ForgetLoading(const pf::Object* owner) { if (loading_.Holds(owner)) loading_.Reset(); }

    dw::IStartScreen* p_startUI() const { return startUI_.Get(); }
    void SetStartSceneUI(pf::Object* owner, dw::IStartScreen* startUI) { startUI_ = {owner, startUI}; }
    void ForgetStartSceneUI(const pf::Object* owner) { if (startUI_.Holds(owner)) startUI_.Reset(); }

    // Global screens (ids of ZuE_UI_GLOBAL) and lobby screens (ZuE_UI_SCENE).
    void RegisterGlobalUI(int id, pf::Object* owner) { globals_[id] = pf::Ref<pf::Object>(owner); }
    pf::Object* GetGlobalUI(int id) const;
    void RegisterUIScene(int id, pf::Object* owner, dw::ILobbyScreen* scene) { scenes_[id] = {owner, scene}; }
    dw::ILobbyScreen* GetUIScene(int id) const;

    int p_curUIScene() const { return curUIScene_; }
    int p_curUIPart() const { return curUIPart_; }
    void SetCurrentScene(int scene, int part) { curUIScene_ = scene; curUIPart_ = part; }
    Callback_SceneType& p_changeSceneCallBack() { return changeSceneCallBack_; }
    std::function<void(float)>& p_updateNotchCallBack() { return updateNotchCallBack_; }

    void CloseUI();
    void ClearGlobalUIWhenStartBattle();
    void ClearUIWhenStartBattle();
    void DeleteGlobalUI(int id);

    void Update() {}
    void CreateSceneUI() {}
    void ChangeScene(int /*scene*/, int /*part*/) {}

private:
    friend class ZuSingleton<ZuUIManager>;
    ZuUIManager() = default;

    dw::LiveSlot<dw::IDoorScreen> door_;
    dw::LiveSlot<dw::ILoadingOverlay> loading_;
    dw::LiveSlot<dw::IStartScreen> startUI_;
    std::map<int, pf::Ref<pf::Object>> globals_;
    std::map<int, dw::LiveSlot<dw::ILobbyScreen>> scenes_;
    int curUIScene_ = 0;
    int curUIPart_ = 0;
    Callback_SceneType changeSceneCallBack_;
    std::function<void(float)> updateNotchCallBack_;
};
