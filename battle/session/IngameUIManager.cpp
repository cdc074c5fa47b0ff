#include "battle/session/IngameUIManager.h"

#include <utility>

#include "battle/session/skills/PanelHacking.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/Ingame.h"
#include "core/config/ModelEnums.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"

void IngameUIManager::BuildTemplate(pf::SceneObject& root) {
    PanelSkillCasting::BuildTemplate(*pf::CreateChild(root, "PanelSkillCasting", pf::TemplateRoot::UI));
    PanelHacking::BuildTemplate(*pf::CreateChild(root, "PanelHacking", pf::TemplateRoot::UI));
    root.AddComponent<IngameUIManager>();
}

void IngameUIManager::_OnCreate() {
    panelSkillCasting_ = pf::Ref<PanelSkillCasting>(gameObject()->GetComponentInChildren<PanelSkillCasting>(true));
    panelHacking_ = pf::Ref<PanelHacking>(gameObject()->GetComponentInChildren<PanelHacking>(true));
}

void IngameUIManager::ShowCastingUI(int skillId, float castingTime, const std::string& icon, const std::string& text,
                                    std::function<void()> onEnd, bool isActiveDelayCall) {
    if (panelSkillCasting_)
        panelSkillCasting_->StartProgress(skillId, castingTime, icon, text, std::move(onEnd), isActiveDelayCall);
}

void IngameUIManager::HideCastingUI() {
    if (panelSkillCasting_) panelSkillCasting_->Hide();
}

void IngameUIManager::ShowHackingUI(std::function<void()> onEnd) {
    using Duskwarden::Model::PlayMode;
    using Duskwarden::Model::PlayModeExtension;
    if (!panelHacking_) return;
    Ingame* session = Ingame::inst();
    const auto mode = static_cast<PlayMode>(session && session->game ? session->game->mode
                                                                     : static_cast<int>(PlayMode::NONE));
    const bool night = session && session->game && session->game->IsNight();
    const int area = session && session->player ? session->player->currentFieldType : 0;
    panelHacking_->StartProgress(PlayModeExtension::GetHackingCastingTime(mode),
                                 PlayModeExtension::GetHackingWarningTime(mode, night), night,
                                 PlayModeExtension::GetHackingWarningMessage(mode, night), area, std::move(onEnd));
}

void IngameUIManager::HideHackingUI(bool isShowActionLog) {
    if (panelHacking_) panelHacking_->CancelHacking(isShowActionLog);
}
