#pragma once
// The calls the application core makes into subsystems built on top of it.
//
// Core never includes a header of a higher module. Where a core class has to
// reach one (the door screen, the loading overlay, the start screen, the
// resource manager's clean-up, the battle session and socket, the tutorial
// manager, the server-time flag, the link table), it declares here exactly
// the call it makes; the higher class implements the interface and registers
// itself when it is created, or app/Registration.cpp fills the slots at
// start-up. An empty slot means "that subsystem is not there": the call is
// skipped, as a missing object would be.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"

// --- reached through ZuUIManager (registered by the screens themselves) ---

// The global door screen (ZuUIG_Door).
class IZuUIG_Door {
public:
    virtual ~IZuUIG_Door() = default;
    // Shows the door, starts its closing animation and calls back once,
    // after delayCallTime seconds of game time.
    virtual void PlayStart(float delayCallTime, Callback callback) = 0;
};

// The global loading overlay (ZuUIG_Loading).
class IZuUIG_Loading {
public:
    virtual ~IZuUIG_Loading() = default;
    virtual void Show(bool show, float closeTime) = 0;
    virtual bool p_isLoading() const = 0;
};

// The start scene's screen (ZuUIS_StartSceneUI).
class IZuUIS_StartSceneUI {
public:
    virtual ~IZuUIS_StartSceneUI() = default;
    virtual void GameStart() = 0;
};

// A full-screen lobby screen (ZuUIScene).
class IZuUIScene {
public:
    virtual ~IZuUIScene() = default;
    virtual void CloseScene() = 0;
};

// A registration that reads as none once its owner is destroyed.
template <class I>
class ZuLiveSlot {
public:
    ZuLiveSlot() = default;
    ZuLiveSlot(pf::Object* owner, I* target) : owner_(owner), target_(owner ? target : nullptr) {}
    I* Get() const { return owner_ ? target_ : nullptr; }
    bool Holds(const pf::Object* owner) const { return owner_.Raw() == owner; }
    pf::Object* Owner() const { return owner_.Get(); }
    void Reset() { *this = ZuLiveSlot(); }

private:
    pf::Ref<pf::Object> owner_;
    I* target_ = nullptr;
};

// --- used by ZuGameManager ---

// The server's table of outward links (UrlDB).
class IZuUrlTable {
public:
    virtual ~IZuUrlTable() = default;
    // The address, or "" for a name the table lacks (the table logs the miss).
    virtual std::string GetUrl(std::string_view name) const = 0;
};

// What the customer-service link reads of the signed-in player.
struct ZuSignedInPlayer {
    std::int64_t userNum = 0;
    std::string nickname;
};

struct ZuGameManagerHooks {
    // The resource manager's clean-up, called in this order.
    std::function<void()> clearAllPreload;
    std::function<void()> clearAsyncList;
    std::function<void()> clearPool;
    std::function<void()> clearAtlas;
    // Destroys the in-game session when one exists.
    std::function<void()> destroyIngameSession;
    // Destroys the battle socket after `delay` seconds when one exists.
    std::function<void(float delay)> destroyBattleSocket;
    // A link table over the server's name -> address map.
    std::function<std::shared_ptr<IZuUrlTable>(const std::map<std::string, std::string>&)> makeUrlTable;
    // None before sign-in.
    std::function<std::optional<ZuSignedInPlayer>()> signedInPlayer;
    // The publisher's customer-service base address.
    std::function<std::string()> customerServiceBaseUrl;
};

// --- used by ZuGlobalObject ---

struct ZuGlobalObjectHooks {
    // ZuTutorialManager.Update, once a frame after the UI manager's.
    std::function<void()> tutorialUpdate;
    // The application lost focus: the next reply's "Date" header counts as
    // the server time (CheckHeader.p_forceRefresh).
    std::function<void()> applicationFocusLost;
};
