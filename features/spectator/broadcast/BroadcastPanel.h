#pragma once
// The older lobby's custom-game panel: a full-screen lobby panel holding the
// ready-room page (BroadcastReady, at "SubView/Ready"). The page is bound to
// its tab at the panel's first open; the panel's setting and refresh buttons
// reach the shown page through the panel's events.
#include <string>

#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "ui/lobbykit/Lobby_Panel.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui
class BroadcastReady;

class BroadcastPanel : public Lobby_Panel<BroadcastPanel> {
public:
    // The page title; the button text is not shown.
    void SetPanelUI(const std::string& title, const std::string& buttonText);
    void SetButtonActive(bool active);
    // Bound to the panel's buttons by the lobby scene.
    void SettingButton();
    void RefreshButton();

    pf::Event<int> OnClickComboBox;
    pf::Event<> OnClickSettingButton;
    pf::Event<> OnClickRefreshButton;

    pf::Ref<BroadcastReady> ready;
    pf::Ref<pf::ui::TextureWidget> backgroundShader;
    pf::Ref<pf::ui::Label> subViewTitle;
    pf::Ref<pf::SceneObject> closeDeco;
    pf::Ref<pf::SceneObject> openDeco;
    bool init = false;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
};
