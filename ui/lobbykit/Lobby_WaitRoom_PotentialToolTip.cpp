/*
 * Looks up the tooltip's two labels on waking and refills them from the player data on each
 * enable. A skill changed while the tooltip is showing appears at the next enable.
 */
#include "ui/lobbykit/Lobby_WaitRoom_PotentialToolTip.h"

#include <optional>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CorePlayerData.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"

namespace {

pf::ui::Label* LabelAt(pf::Transform* root, const char* name) {
    pf::Transform* found = root->Find(name);
    return found ? found->GetComponent<pf::ui::Label>() : nullptr;
}

} // namespace

// Labels already set are kept. One that cannot be found is logged here and then skipped by
// OnEnable, so the other is still written.
void Lobby_WaitRoom_PotentialToolTip::Awake() {
    if (!tipName) tipName = pf::Ref<pf::ui::Label>(LabelAt(transform(), "TipName"));
    if (!desc) desc = pf::Ref<pf::ui::Label>(LabelAt(transform(), "Desc"));
    if (!tipName || !desc)
        ZuLogger::LogError("[Lobby_WaitRoom_PotentialToolTip] missing child TipName or Desc under " +
                           gameObject()->Name());
}

void Lobby_WaitRoom_PotentialToolTip::OnEnable() {
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    // A missing player data role counts as no skill, so the texts of an earlier enable do not stay
    // on screen.
    const std::optional<std::pair<std::string, std::string>> texts = playerData
                                                                         ? playerData->ActivatedPotentialSkillTexts()
                                                                         : std::nullopt;
    if (tipName) tipName->SetText(texts ? texts->first : std::string());
    if (desc) desc->SetText(texts ? texts->second : std::string());
}
