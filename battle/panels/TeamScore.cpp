/*
 * Shows both team scores, the goal and the two team colour marks, and follows the score events of
 * the session. Init writes all of them at once, while later changes arrive through the hub and
 * reach only UpdateScore. The subscription lasts from OnEnable to OnDisable, and hub_ is set just
 * for that time.
 */
#include "battle/panels/TeamScore.h"

#include <string>

#include "battle/panels/PanelParts.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/FieldCharacter.h"
#include "data/model/SurvivorEnums.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

TeamScore* TeamScore::Build(pf::SceneObject& root) {
    // Awake looks the children up by these same names, so a name changed here must change there
    // too.
    for (const char* label : {"goalScore", "myTeamScore", "otherTeamScore"})
        pf::CreateChild(root, label, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    for (const char* mark : {"myTeamMark", "otherTeamMark"})
        pf::CreateChild(root, mark, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    return root.AddComponent<TeamScore>();
}

void TeamScore::Awake() {
    pf::Transform* root = gameObject()->transform();
    goalScore_ = dw::parts::At<pf::ui::Label>(root, "goalScore");
    myTeamScore_ = dw::parts::At<pf::ui::Label>(root, "myTeamScore");
    otherTeamScore_ = dw::parts::At<pf::ui::Label>(root, "otherTeamScore");
    myTeamMark_ = dw::parts::At<pf::ui::Sprite>(root, "myTeamMark");
    otherTeamMark_ = dw::parts::At<pf::ui::Sprite>(root, "otherTeamMark");
}

void TeamScore::Init(int myTeamNumber, int otherTeamNumber, int goalScore, int myTeamScore, int otherTeamScore) {
    if (pf::ui::Sprite* mark = myTeamMark_.Get())
        mark->SetColor32(Duskwarden::Model::TeamNumberExtension::GetColorMark(static_cast<Duskwarden::Model::TeamNumber>(myTeamNumber)));
    if (pf::ui::Sprite* mark = otherTeamMark_.Get())
        mark->SetColor32(Duskwarden::Model::TeamNumberExtension::GetColorMark(static_cast<Duskwarden::Model::TeamNumber>(otherTeamNumber)));
    if (pf::ui::Label* goal = goalScore_.Get()) goal->SetText(std::to_string(goalScore));
    // The starting scores take the same path as later score events, so both are written alike.
    UpdateScore(myTeamScore, otherTeamScore);
}

void TeamScore::UpdateScore(int myTeamScore, int otherTeamScore) {
    if (pf::ui::Label* label = myTeamScore_.Get()) label->SetText(std::to_string(myTeamScore));
    if (pf::ui::Label* label = otherTeamScore_.Get()) label->SetText(std::to_string(otherTeamScore));
}

void TeamScore::OnEnable() {
    Ingame* session = Ingame::inst();
    // Without a session or hub hub_ stays empty, OnDisable then has nothing to undo, and the next
    // enabling tries again.
    if (!session || !session->eventManager) return;
    hub_ = session->eventManager;
    // The handler captures this and is registered under this, which is the key OnDisable uses to
    // remove it.
    hub_->OnUpdateTeamScore.Subscribe(this, [this](int mine, int other) { UpdateScore(mine, other); });
}

void TeamScore::OnDisable() {
    if (!hub_) return;
    hub_->OnUpdateTeamScore.UnsubscribeAll(this);
    // Letting go of the hub makes a repeated OnDisable stop at the check above.
    hub_.reset();
}
