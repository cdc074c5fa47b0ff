#pragma once
// The global loading overlay as the client registers it ("UIG_Loading",
// RegisterUi), made the one that request wrappers and screens show and hide.
#include <gtest/gtest.h>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/GlobalScreens.h"
#include "ui/ZuUIG_Loading.h"

namespace shoptest {

inline ZuUIG_Loading* InstallRegisteredLoading() {
    pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate("UIG_Loading");
    auto* loading = object ? object->GetComponent<ZuUIG_Loading>() : nullptr;
    EXPECT_NE(loading, nullptr) << "the registered loading overlay";
    if (!loading) return nullptr;
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
    ZuUIManager::Instance().set_p_s_loading(loading);
    return loading;
}

} // namespace shoptest
