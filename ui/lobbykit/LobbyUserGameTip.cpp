/*
 * Draws a random tip for the player's league and writes its title and text into two labels.
 * OnEnable and the timer in Update both lead to UpdateTip, which restarts the timer, picks a text
 * group with GroupOf and builds both keys with MakePath. One drawn number serves both keys, so the
 * title and the content belong to the same tip.
 */
#include "ui/lobbykit/LobbyUserGameTip.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/CorePlayerData.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"

namespace {

// The tip group of a league (League value) and its number of tips.
std::pair<std::string_view, int> GroupOf(int league) {
    // The limits rise, so each test needs only its upper end: 10 still gives Rabbit, 11 gives
    // Herbivorous. The count returned beside the name is the highest number drawn for that group.
    if (league < 6) return {"Mouse/", LobbyUserGameTip::mouseCount};
    if (league <= 10) return {"Rabbit/", LobbyUserGameTip::rabbitCount};
    if (league <= 25) return {"Herbivorous/", LobbyUserGameTip::herbivorousCount};
    return {"Carnivorous/", LobbyUserGameTip::carnivorousCount};
}

pf::ui::Label* LabelAt(pf::Transform* root, const char* name) {
    // Null means the child or its Label is missing; UpdateTip then skips that label and still
    // fills the other.
    pf::Transform* found = root->Find(name);
    return found ? found->GetComponent<pf::ui::Label>() : nullptr;
}

} // namespace

void LobbyUserGameTip::Awake() {
    if (!labelTitle) labelTitle = pf::Ref<pf::ui::Label>(LabelAt(transform(), "Title"));
    if (!labelContent) labelContent = pf::Ref<pf::ui::Label>(LabelAt(transform(), "Content"));
    if (!labelTitle || !labelContent)
        ZuLogger::LogError("[LobbyUserGameTip] missing child Title or Content under " + gameObject()->Name());
}

void LobbyUserGameTip::OnEnable() { UpdateTip(); }

void LobbyUserGameTip::Update() {
    Timer += pf::Time::DeltaTime();
    if (Timer > coolTime) UpdateTip();
}

std::string LobbyUserGameTip::MakePath(std::string_view pathType, std::string_view currentLeague, int index) {
    std::string path(pathType);
    // The group name brings its own slash: "Tiptype/Title/", "Rabbit/" and 7 make
    // "Tiptype/Title/Rabbit/7".
    path += currentLeague;
    path += std::to_string(index);
    return path;
}

void LobbyUserGameTip::UpdateTip() {
    Timer = 0.0f;
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    const int league = playerData ? playerData->PlayerLeague().value_or(0) : 0;
    const auto [group, count] = GroupOf(league);
    // The upper bound is exclusive, hence the + 1: for 9 tips, Range(1, 10) yields 1 to 9.
    _index = pf::EngineRandom::Range(1, count + 1);
    if (labelTitle) labelTitle->SetText(std::string(tip) + LocalizationDB::Dynamic(MakePath(titlePath, group, _index)));
    if (labelContent) labelContent->SetText(LocalizationDB::Dynamic(MakePath(contentPath, group, _index)));
}
