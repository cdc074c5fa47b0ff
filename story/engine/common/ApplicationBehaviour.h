#pragma once
// The hidden host of routines that have no host of their own. It lives from
// its first use to the end of the run, across every scene change, so waits on
// the default host are never cut off by a scene load.
#include "platform/engine/ScriptBehaviour.h"

namespace Kestrova {

class ApplicationBehaviour : public pf::ScriptBehaviour {
public:
    // The host, made on first use ("ApplicationBehaviour", kept across scene
    // loads). None, with a warning, while the application is not running.
    static ApplicationBehaviour* Singleton();

protected:
    void OnDestroy() override;
};

} // namespace Kestrova
