#pragma once
// The game's side of the video-advertising service: it starts the service
// once, with the game id and test switch of its settings.
#include <string>

#include "core/app/ZuSingleton.h"

class AdManager : public ZuSingleton<AdManager> {
public:
    // Initialises the service when it is supported and not yet initialised;
    // nothing otherwise.
    void Init();

    // The service's id of this game and whether its test adverts are shown.
    std::string gameId;
    bool testMode = false;

private:
    friend class ZuSingleton<AdManager>;
    AdManager() = default;
};
