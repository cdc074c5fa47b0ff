#pragma once
// The hacking bar: the countdown of the hacking of the island's system.
// Past its warning time the bar turns red, its frame pulses and the warning
// goes out once in the area's chat; when the time is up the end callback
// runs once. A cancelled hacking never runs it.
#include <functional>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "platform/lib/Color.h"

namespace pf::ui {
class Label;
class ProgressBar;
class TweenAlpha;
} // namespace pf::ui

class PanelHacking : public Ingame_Panel<PanelHacking> {
public:
    // The chat type of the hacking warning.
    static constexpr int kHackingChatType = 7;

    // The panel's object tree ("UI/PanelHacking"); the object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void StartProgress(float castingTime, float warningTime, bool isNight, const std::string& warningMsg,
                       int currentFieldType, std::function<void()> endCallback);
    void CancelHacking(bool isShowActionLog);
    void SetWarning(bool isWarrningState);
    void SendWarningMessage();
    void SetProgressBar(float value);
    void SetProgressLabel(float value);

    void Update() override;

    bool p_isEnable() const { return isEnable; }
    bool p_isSentWarningMessage() const { return isSentWarningMessage; }
    float p_progressValue() const { return progressValue; }
    float p_warningTime() const { return warningTime; }
    float p_duration() const { return duration; }
    const std::string& p_warningMassage() const { return warningMassage; }
    int p_currentFieldType() const { return currentFieldType; }

    pf::Color32 color_Normal{0, 194, 112, 255};
    pf::Color32 color_Warning{245, 0, 0, 255};

protected:
    void _OnCreate() override;

private:
    void FindParts();

    pf::Ref<pf::ui::ProgressBar> progressBar;
    pf::Ref<pf::ui::Label> labelCount;
    pf::Ref<pf::ui::TweenAlpha> barWarningFrame;
    std::function<void()> endCallback;
    float warningTime = 0;
    float duration = 0;
    float progressValue = 0;
    bool isEnable = false;
    bool isSentWarningMessage = false;
    std::string warningMassage;
    int currentFieldType = 0;
};
