#pragma once
// The global screens as the UI manager makes them in a test: each from the
// engine's registered template of its name ("UI_Global" and the overlays,
// which RegisterUi registers), the instance named after the template as the
// bundles' loader names it.
#include <string>

#include "core/Hooks.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

// A copy of the registered template `name`, named after it; none without one.
inline pf::SceneObject* InstantiateRegisteredTemplate(const std::string& name) {
    auto* source = pf::Resources::Load<pf::Template>(name);
    pf::SceneObject* object = source ? pf::Instantiate(source) : nullptr;
    if (object) object->SetName(name);
    return object;
}

inline void InstantiateGlobalsFromRegisteredTemplates() {
    dwtest::CoreRoles().Resources().loadGlobalInstantiate = &InstantiateRegisteredTemplate;
}

// The screens and popups the same way (the UI manager's and the popups' own loads).
inline void InstantiateScreensFromRegisteredTemplates() {
    dwtest::CoreRoles().Resources().loadInstantiate = &InstantiateRegisteredTemplate;
}

// The templates screens load for their parts and rows: the engine's registered ones.
inline void LoadTemplateAssetsFromRegistry() {
    dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
        return pf::Resources::Load<pf::Template>(name);
    };
}

} // namespace dwtest
