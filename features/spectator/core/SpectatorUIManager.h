#pragma once
// The spectator scene's UI root: the battle connection reaches its reconnect
// count-down, its bad-connection sign and the battle loading overlay through
// the role dw::ConnectionSpectatorScreens (SpectatorConnectionOverlays), which
// hands each call on to the scene's one manager while it exists.
//
// - Created: the door screen, when there is one, is closed.
// - A missing reconnect control or bad-connection sign is logged and the
//   call does nothing more.
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
}
class IngameReconnectUIControl;

class SpectatorUIManager : public ComponentInstance<SpectatorUIManager> {
public:
    // The manager's own parts: "IngameReconnectUIControl" (with its
    // "ProgressTime" label) and "IngameWifiQualityCheck", both hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // Shows the count-down from startTime seconds.
    void ShowReconnectUI(int startTime);
    void HideReconnectUI();
    void ShowWifiQualityUI();
    void HideWifiQualityUI();
    void OpenLoading();
    void CloseLoading();

    IngameReconnectUIControl* ingameReconnectUIControl() const { return ingameReconnectUIControl_.Get(); }
    pf::SceneObject* ingameWifiQualityCheck() const { return ingameWifiQualityCheck_.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<IngameReconnectUIControl> ingameReconnectUIControl_;
    pf::Ref<pf::SceneObject> ingameWifiQualityCheck_;
};
