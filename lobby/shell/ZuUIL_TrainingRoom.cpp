/*
 * Lays out the training room screen and wires it up. BuildTemplate creates the named children, and
 * _OnCreate finds them by those same names to hook the clicks and write the texts. Both walk the
 * one kModes table, so a row added there gains its button, its place and its texts together. The
 * screen keeps no state of its own, and leaving goes through OnClickBack to the lobby.
 */
#include "lobby/shell/ZuUIL_TrainingRoom.h"

#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

struct ModeButton {
    const char* button;
    const char* nameKey;
    const char* contentsKey;
};
constexpr ModeButton kModes[] = {
    {"BTN_ModeTutorial", "튜토리얼", "혼자서 배경스토리를 즐기며 연습할 수 있습니다."},
    {"BTN_ModePractice", "전투 훈련", "AI를 상대로 기초적인 전투 기술을 연마할 수 있습니다."},
    {"BTN_ModeSingle", "싱글대전", "AI와 함께 마음 편히 연습해보세요.(업적, 실험일지 조건 달성 불가능)"},
    {"BTN_ModePrivate", "비공개대전", "친구들과 우정파괴 게임을 진행합니다(업적, 실험일지 조건 달성 불가능)"},
};

} // namespace

void ZuUIL_TrainingRoom::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    if (pf::SceneObject* back = ZuUIButton::EventClick(self, "BTN_Back", [this] { OnClickBack(); }))
        ui.SetUILabel(back, "Label", "뒤로가기", true);
    for (const ModeButton& mode : kModes) {
        pf::SceneObject* button = ZuUIButton::EventClick(self, mode.button, [] {});
        // A template without this button is passed over, so the remaining modes still get their
        // texts.
        if (!button) continue;
        ui.SetUILabel(button, "Label_Name", mode.nameKey, true);
        ui.SetUILabel(button, "Label_Contents", mode.contentsKey, true);
    }
    ui.SetUILabel(self, "Label_Title", "훈련장", true);
    ui.SetUILabel(self, "Label_SubTitle", "(실험일지 조건 달성 불가능)", true);
}

void ZuUIL_TrainingRoom::OnClickBack() { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None); }

void ZuUIL_TrainingRoom::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_Title", 0, 320, 5);
    Caption(root, "Label_SubTitle", 0, 280, 5);
    Button(root, "BTN_Back", -560, 320, 5);
    float x = -450.f;
    // Buttons are 280 wide and step by 300, which leaves a gap of 20: the four x positions are
    // -450, -150, 150 and 450.
    for (const ModeButton& mode : kModes) {
        auto* sprite = Hit<pf::ui::Sprite>(root, mode.button, x, 0, 280, 400, 5);
        Caption(*sprite->gameObject(), "Label_Name", 0, 150, 6);
        Caption(*sprite->gameObject(), "Label_Contents", 0, 0, 6);
        x += 300.f;
    }
    root.AddComponent<ZuUIL_TrainingRoom>();
}
