#pragma once
// What the codex's managers are to the lobby's start-up: the theme room's
// furniture and the codex. The application plays it.
namespace dw {

class LobbyCodex {
public:
    virtual ~LobbyCodex() = default;
    // ZuFurnitureManager.InitThemeFurniture and ZuCodexManager.Load.
    virtual void InitThemeFurniture() = 0;
    virtual void LoadCodex() = 0;
};

} // namespace dw
