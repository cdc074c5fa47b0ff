#pragma once
// The short messages that end a run, before its result screen: won
// (GAME_RESULT_UI_MESSAGE_WIN 21000), all units dead
// (GAME_RESULT_UI_MESSAGE_LOSE 21001) and the laboratory deadline passed
// (GAME_RESULT_UI_MESSAGE_LOSE_DDAY 21004). Each comes up on
// SHOW_GAME_RESULT_UI_MESSAGE; its confirm button hides it and opens the
// result screen of its kind at step 1 (SHOW_GAME_RESULT_UI, the lost run's
// screen told the lose case). The won and lost messages stop the music and
// play their sound; the deadline message is silent and ignores other events,
// which the other two log as not defined.
#include <cstdint>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "platform/lib/Box.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

class ZuUIP_ResultUI_MessageBase : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    // A message's template: "Label" and "Button_Confirm" with its
    // "Label_Confirm"; the component of the kind is added by its builder.
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    void OnDestroy() override;

    void OnClick_Btn_Confirm();

protected:
    ZuUIP_ResultUI_MessageBase() = default;
    ZuUIP_ResultUI_MessageBase(const ZuUIP_ResultUI_MessageBase& other) : ZuUIComponent(other) {}

    virtual const char* LabelKey() const = 0;
    // Music and sound as the message comes up.
    virtual void PlayShowSound() {}
    virtual bool LogsOtherEvents() const { return true; }
    virtual std::int32_t ResultScreenId() const = 0;
    virtual std::vector<pf::Box> ResultScreenParams() const { return {}; }

private:
    bool _registered = false;
};

class ZuUIP_ResultUI_Message_Win : public ZuUIP_ResultUI_MessageBase {
public:
    static constexpr std::int32_t kObjId = 21000;
    static constexpr const char* TEMPLATE_NAME = "UIP_Result_WinMessage";
    static void BuildTemplate(pf::SceneObject& root);
    ZuUIP_ResultUI_Message_Win() = default;
    ZuUIP_ResultUI_Message_Win(const ZuUIP_ResultUI_Message_Win& other) : ZuUIP_ResultUI_MessageBase(other) {}
    std::int32_t objId() const override { return kObjId; }

protected:
    const char* LabelKey() const override { return "PVE_BATTLE_GAME_CLEAR_LABEL_01"; }
    void PlayShowSound() override;
    std::int32_t ResultScreenId() const override { return 21002; }
};

class ZuUIP_ResultUI_Message_Lose : public ZuUIP_ResultUI_MessageBase {
public:
    static constexpr std::int32_t kObjId = 21001;
    static constexpr const char* TEMPLATE_NAME = "UIP_Result_LoseMessage";
    static void BuildTemplate(pf::SceneObject& root);
    ZuUIP_ResultUI_Message_Lose() = default;
    ZuUIP_ResultUI_Message_Lose(const ZuUIP_ResultUI_Message_Lose& other) : ZuUIP_ResultUI_MessageBase(other) {}
    std::int32_t objId() const override { return kObjId; }

protected:
    const char* LabelKey() const override { return "PVE_BATTLE_LOSE_LABEL_01"; }
    void PlayShowSound() override;
    std::int32_t ResultScreenId() const override { return 21003; }
    std::vector<pf::Box> ResultScreenParams() const override { return {pf::Box(std::int32_t{1})}; }
};

class ZuUIP_ResultUI_Message_Lose_DDAY : public ZuUIP_ResultUI_MessageBase {
public:
    static constexpr std::int32_t kObjId = 21004;
    static constexpr const char* TEMPLATE_NAME = "UIP_Result_LoseMessage_DDay";
    static void BuildTemplate(pf::SceneObject& root);
    ZuUIP_ResultUI_Message_Lose_DDAY() = default;
    ZuUIP_ResultUI_Message_Lose_DDAY(const ZuUIP_ResultUI_Message_Lose_DDAY& other)
        : ZuUIP_ResultUI_MessageBase(other) {}
    std::int32_t objId() const override { return kObjId; }

protected:
    const char* LabelKey() const override { return "PVE_BATTLE_LOSE_LABEL_02"; }
    bool LogsOtherEvents() const override { return false; }
    std::int32_t ResultScreenId() const override { return 21003; }
    std::vector<pf::Box> ResultScreenParams() const override { return {pf::Box(std::int32_t{2})}; }
};

} // namespace Duskwarden::PvE
