#pragma once
// What the start-up (the start scene, its SMS login and the IP locator) is
// to the network layer.
#include <string>

namespace dw {

class NetStartScene {
public:
    virtual ~NetStartScene() = default;
    // OvikIpLocator.GetLocationCode: the device's two-letter location code;
    // empty when unknown.
    virtual std::string IpLocationCode() = 0;
    // RejoinBattle: ZuUIS_StartSceneUI.StartRunningGame while the start
    // scene's screen exists.
    virtual void StartRunningGame() = 0;
    // When the SMS login holds a pending SMS callback
    // (ZuMobtechManager.actionSMSCall): the SMS input box shown again with it.
    virtual void ShowPendingSmsInput() = 0;
    // ZuMobtechManager.Logout without a scene change: the SMS login's stored
    // data and user number removed.
    virtual void MobtechLogout() = 0;
};

} // namespace dw
