#pragma once
// What the expedition scene asks of the run manager and of the scene's server
// protocol, which live beside it in this module but are made by their own
// concerns: each fills its slots from its registration. An empty slot skips
// its step (an empty factory leaves that static empty). The slots return to
// empty at every engine static reset.
#include <functional>
#include <memory>

namespace Duskwarden::PvE {
class ZuPvEGameManager;
class ZuPvEScene;
class ZuPvESceneProtocol;
} // namespace Duskwarden::PvE

namespace dw {

struct ExpeditionSceneServices {
    static ExpeditionSceneServices& Get();

    // new ZuPvEGameManager(): the run of a new visit.
    std::function<std::shared_ptr<Duskwarden::PvE::ZuPvEGameManager>()> gameManagerCreate;
    // ZuPvEGameManager.Initialize_ConstantData(): the tuning constants of the run.
    std::function<void(Duskwarden::PvE::ZuPvEGameManager&)> gameManagerInitializeConstantData;
    // ZuPvEGameManager.Update_Search(), Update_Enemies(), Update_Battle(): one
    // frame of the search, the enemies' movement and the battle.
    std::function<void(Duskwarden::PvE::ZuPvEGameManager&)> gameManagerUpdateSearch;
    std::function<void(Duskwarden::PvE::ZuPvEGameManager&)> gameManagerUpdateEnemies;
    std::function<void(Duskwarden::PvE::ZuPvEGameManager&)> gameManagerUpdateBattle;

    // new ZuPvESceneProtocol(scene): the exchange with the server, bound to the
    // scene (it takes the scene's screen manager and run as its own references).
    std::function<std::shared_ptr<Duskwarden::PvE::ZuPvESceneProtocol>(Duskwarden::PvE::ZuPvEScene&)>
        sceneProtocolCreate;
    // ZuPvESceneProtocol.OnSend_Info(): asks the server for the run.
    std::function<void(Duskwarden::PvE::ZuPvESceneProtocol&)> sceneProtocolOnSendInfo;
};

} // namespace dw
