// The search sequence's component.
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "platform/engine/TypeRegistry.h"

// Puts only the component type in the registry; no methods or templates are bound here.
void RegisterFieldActions() {
    pf::TypeRegistry::Register<SearchManager>("SearchManager");
}
