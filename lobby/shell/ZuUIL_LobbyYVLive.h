#pragma once
// The home screen's prompt for registered live streamers: register (or
// extend) the live-broadcast room on entering the lobby. It closes itself
// 10 s after it shows.
//
// - Show decides afresh on every lobby refresh: the prompt stays only for a
//   streamer with a saved own room, while the prompt is not switched off
//   (ZuPlayerInfo::broadcastAlarmOff) and before the first match of the
//   run. With the own room already listed it offers the extension, but only
//   once an hour has passed since the room started.
// - Any close (either button or the timer) sets broadcastAlarmOff, so the
//   prompt stays hidden until a later room registration clears the flag.
// - The delayed close is an Invoke on this component, cancelled whenever
//   the prompt hides.
// - Init runs once, from the home screen's creation.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class ZuUIL_LobbyYVLive : public pf::ScriptBehaviour {
public:
    static constexpr float AUTO_CLOSE_SECONDS = 10.0f;
    static constexpr double EXTEND_AFTER_MINUTES = 60.0;

    void Init();
    void Show();
    void OnClick_Btn_Register();
    void OnClick_Btn_Close();

    bool p_isInit() const { return _isInit; }

    // "Label_Desc", "Button_Registration" with its "Label", "Button_Close".
    static void BuildTemplate(pf::SceneObject& root);

private:
    void SetBroadcastAlarm();
    void Hide();

    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _btnLabel;
    bool _isInit = false;
};
