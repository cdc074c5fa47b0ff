#pragma once
// Script variables, kept as strings. Least form: the host builds and
// initialises it; the variables are not here yet.
#include "story/engine/IEngineService.h"

namespace Kestrova {

class CustomVariableManager : public IEngineService {
public:
    CustomVariableManager() = default;
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
};

} // namespace Kestrova
