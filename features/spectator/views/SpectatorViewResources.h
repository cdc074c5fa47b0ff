#pragma once
// What the spectator views load through the resource manager's role: a 2D
// texture, a UI atlas by its kind's name, a template. Each gives none when
// there is no resource manager or nothing of that name.
#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"

namespace spectator_views {

inline pf::Texture2D* LoadTexture2D(const std::string& name, bool setPreload) {
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture2D(name, setPreload) : nullptr;
}

inline pf::ui::Atlas* LoadKitAtlas(const std::string& atlasName) {
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadAtlas(atlasName) : nullptr;
}

inline pf::Template* LoadTemplate(const std::string& name) {
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTemplate(name) : nullptr;
}

} // namespace spectator_views
