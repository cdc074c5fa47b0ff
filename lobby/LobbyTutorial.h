#pragma once
// What the tutorial manager is to the lobby: told when the lobby has loaded
// (lobby tutorials may start once it has) and whether a tutorial runs. The
// application plays it; without a player there is no tutorial runner.
namespace dw {

class LobbyTutorial {
public:
    virtual ~LobbyTutorial() = default;
    // ZuTutorialManager.p_finishLobbyLoad = value.
    virtual void SetFinishLobbyLoad(bool value) = 0;
    // ZuTutorialManager.isTutorial = value: cleared by every match or room
    // start, set by the basic tutorial's start.
    virtual void SetIsTutorial(bool isTutorial) = 0;
};

} // namespace dw
