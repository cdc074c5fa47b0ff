#pragma once
// The loading overlay as request wrappers and screens see it: whether it
// is up, and how often it was shown.
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dwtest {

class LoadingStandIn : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float /*closeTime*/) override {
        showing = show;
        if (show) ++shown;
    }
    bool p_isLoading() const override { return showing; }
    bool showing = false;
    int shown = 0;

    // A new stand-in, made the loading overlay the wrappers show and hide.
    static LoadingStandIn* Install() {
        auto* loading = pf::SceneObject::Create("Loading")->AddComponent<LoadingStandIn>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ZuUIManager::Instance().set_p_s_loading(loading);
        return loading;
    }
};

} // namespace dwtest
