#pragma once
// What every service of the story engine answers. Services get what they need
// as constructor inputs (their configuration, the engine behaviour, the
// services they build on) and make scene objects only once initialised:
// before that the engine has no root object to put them under.
#include "platform/engine/Task.h"

namespace Kestrova {

class IEngineService {
public:
    virtual ~IEngineService() = default;
    virtual pf::Task<void> InitializeServiceAsync() = 0;
    virtual void ResetService() = 0;
    virtual void DestroyService() = 0;
};

} // namespace Kestrova
