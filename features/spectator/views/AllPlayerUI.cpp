/*
 * Draws the spectated players as a row of portraits and animates them from the live battle
 * actions. AllPlayerUI collects the portraits and hands each one a player from the model. From
 * then on a portrait knows its player by user number and looks up the model through the spectator
 * root, so it copes with the root being gone. While enabled it hears every logged action and picks
 * out those in which its player hits the followed player or is hit. A click asks the model to
 * follow that player.
 */
#include "features/spectator/views/AllPlayerUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/panels/DamageEffect.h"
#include "battle/panels/PlayerListItem.h"
#include "data/model/CharacterAbility.h"
#include "data/model/SpectatorRecords.h"
#include "data/tables/CharacterDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "features/spectator/views/Spectator_Background.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::BattleActionTypeExtension;
using Duskwarden::Model::PlayerInformation;

namespace {
// Both animators of a portrait share this shape: they rest in "Idle" and leave it when PlayNumber
// plays one of the two named states. The names must match the strings that Attack and Damaged
// pass.
pf::AnimatorController* PlayerIconController(const char* name, const char* first, const char* second) {
    auto* controller = pf::AnimatorController::Create(name);
    controller->Layer(0).AddState("Idle").defaultState = true;
    controller->Layer(0).AddState(first);
    controller->Layer(0).AddState(second);
    return controller;
}

// Null once the root is gone; the callers test for that instead of keeping a context pointer of
// their own.
SpectatorContext* PlayerIconContext() {
    Spectator* spectator = Spectator::inst();
    return spectator ? &spectator->context() : nullptr;
}

bool PlayerIconListHolds(const BattleActionSet& action, std::int64_t userNum) {
    return std::any_of(action.enemyInfoList.begin(), action.enemyInfoList.end(),
                       [userNum](const auto& unit) { return unit.userNum == userNum; });
}
} // namespace

// FindParts looks these children up by the same names and nesting, so a rename here has to be made
// there too; a child it can't find leaves its reference empty and that part is skipped.
void PlayerIcon::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* frame = CreateChild(root, "Frame", TemplateRoot::UI);
    CreateChild(*frame, "ActiveFrame", TemplateRoot::UI);
    CreateChild(*frame, "HpStatus", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(*frame, "Skin", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    CreateChild(*frame, "Nickname", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*frame, "Target", TemplateRoot::UI);
    pf::SceneObject* damage = CreateChild(root, "Damage", TemplateRoot::UI);
    damage->AddComponent<DamageUILabel>();
    damage->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(
        PlayerIconController("PlayerIconDamage", "Text_Damage", "Text_Critical"));
    PlayerListItem::BuildButton(root, "Button");
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(
        PlayerIconController("PlayerIcon", "Attack", "Damage"));
    root.AddComponent<PlayerIcon>();
}

void PlayerIcon::Awake() {
    FindParts();
    if (pf::ui::TextureWidget* skin = skinTexture.Get()) {
        if (pf::Shader* shader = pf::Shader::Find(MaskShader)) {
            // A material of its own for this portrait, because the mask's width and height come
            // from this skin's UV rectangle. Without the shader the skin keeps the material it
            // had.
            auto* material = pf::NewAsset<pf::Material>(shader);
            material->SetTexture("_Mask", spectator_views::LoadTexture2D(MaskTexture, false));
            material->SetFloat("_UVRectWidth", skin->UvRect().width);
            material->SetFloat("_UVRectHeight", skin->UvRect().height);
            skin->SetMaterial(material);
        }
        skin->MarkAsChanged();
    }
    if (OvikTweenButton* live = button.Get()) live->SetClickCallback(pf::ui::EventDelegate([this] { OnClick(); }));
    if (pf::SceneObject* frame = activeFrame.Get()) frame->SetActive(false);
    if (pf::ui::TextureWidget* own = widget.Get()) own->SetWidth(NormalWidth);
}

// Awake and Init both call this, so the parts are there whichever runs first. The flag is set
// before the search, which makes it a single attempt: children added later are not picked up.
void PlayerIcon::FindParts() {
    if (partsFound) return;
    partsFound = true;
    pf::SceneObject* root = gameObject();
    const auto child = [root](const char* path) { return root->transform()->Find(path); };
    widget = pf::Ref<pf::ui::TextureWidget>(root->GetComponent<pf::ui::TextureWidget>());
    if (auto* t = child("Frame/ActiveFrame")) activeFrame = pf::Ref<pf::SceneObject>(t->gameObject());
    if (auto* t = child("Frame/HpStatus"))
        hpStatus = pf::Ref<pf::ui::Sprite>(t->gameObject()->GetComponent<pf::ui::Sprite>());
    if (auto* t = child("Frame/Skin"))
        skinTexture = pf::Ref<pf::ui::TextureWidget>(t->gameObject()->GetComponent<pf::ui::TextureWidget>());
    if (auto* t = child("Frame/Nickname"))
        nameLabel = pf::Ref<pf::ui::Label>(t->gameObject()->GetComponent<pf::ui::Label>());
    if (auto* t = child("Frame/Target")) target = pf::Ref<pf::SceneObject>(t->gameObject());
    if (auto* t = child("Damage")) {
        damageUILabel = pf::Ref<DamageUILabel>(t->gameObject()->GetComponent<DamageUILabel>());
        damageAnimator = pf::Ref<pf::Animator>(t->gameObject()->GetComponent<pf::Animator>());
    }
    if (auto* t = child("Button")) button = pf::Ref<OvikTweenButton>(t->gameObject()->GetComponent<OvikTweenButton>());
    animator = pf::Ref<pf::Animator>(root->GetComponent<pf::Animator>());
}

void PlayerIcon::OnEnable() {
    // The flag keeps a portrait from being added to the hub twice. If no root exists yet it stays
    // false, and the next enabling tries again.
    if (Spectator* spectator = Spectator::inst(); spectator && !listening) {
        spectator->eventManager().OnReceiveLog.Add(this, &PlayerIcon::ReceiveMessage);
        listening = true;
    }
    // Clears a number left over from before the portrait was hidden.
    if (DamageUILabel* label = damageUILabel.Get()) label->SetText("");
}

void PlayerIcon::OnDisable() {
    if (!listening) return;
    // Cleared even when the root is already gone, so a later enabling can register with a new one.
    listening = false;
    if (Spectator* spectator = Spectator::inst())
        spectator->eventManager().OnReceiveLog.Remove(this, &PlayerIcon::ReceiveMessage);
}

bool PlayerIcon::IsTarget() const {
    const SpectatorContext* context = PlayerIconContext();
    return context && context->IsTargetedPlayer(userNum);
}

const SpectatorPlayerInformation* PlayerIcon::userInfo() const {
    const SpectatorContext* context = PlayerIconContext();
    if (!context) return nullptr;
    const auto& players = context->AllPlayer().Players();
    const auto found = players.find(userNum);
    return found == players.end() ? nullptr : found->second.get();
}

void PlayerIcon::Init(const PlayerInformation* player) {
    if (!player) return;
    FindParts();
    // Set before the calls below: IsTarget and TargetFieldMatch find this portrait's player by
    // this number.
    userNum = player->userNum;
    if (pf::ui::TextureWidget* skin = skinTexture.Get())
        skin->SetMainTexture(CharacterDB::GetSkinProfileTexture(player->skinType));
    if (pf::ui::Label* label = nameLabel.Get()) label->SetText(player->userNickname);
    SetStatus(*player);
    if (pf::SceneObject* marker = target.Get()) marker->SetActive(IsTarget());
    TargetFieldMatch();
}

void PlayerIcon::SetStatus(const PlayerInformation& player) {
    if (pf::ui::Sprite* shade = hpStatus.Get()) {
        // A maximum of 0 would divide by 0: the share reads 0, as the model's.
        const auto& ability = player.characterAbility;
        const float share = ability && ability->maxHealth > 0 ? ability->health / ability->maxHealth : 0.f;
        // The shade covers the health that is lost: 30 of 120 gives a share of 0.25 and a fill of
        // 0.75. Without an ability record the share is 0 and the shade is full. The clamp holds
        // the fill at 0 when health exceeds its maximum.
        shade->SetFillAmount(std::clamp(1.f - share, 0.f, 1.f));
        // A dead player is shown by the grey skin alone, without the shade.
        if (player.isDead) shade->gameObject()->SetActive(false);
    }
    if (player.isDead)
        if (pf::ui::TextureWidget* skin = skinTexture.Get()) skin->SetGray(true);
}

void PlayerIcon::TargetFieldMatch() {
    const SpectatorContext* context = PlayerIconContext();
    const SpectatorPlayerInformation* me = userInfo();
    const SpectatorPlayerInformation* followed = context ? context->current() : nullptr;
    if (!me || !followed) return;
    // The followed player's own portrait compares its area with itself, so it always gets the
    // frame and the larger width.
    const bool shared = followed->currentFieldType == me->currentFieldType;
    if (pf::SceneObject* frame = activeFrame.Get()) frame->SetActive(shared);
    if (pf::ui::TextureWidget* own = widget.Get()) own->SetWidth(shared ? SharedAreaWidth : NormalWidth);
}

void PlayerIcon::ReceiveMessage(const BattleActionSet& action) {
    if (!gameObject()->ActiveSelf()) return;
    const bool field = BattleActionTypeExtension::IsFieldType(action.battleActionType);
    // Only rival and field actions carry a number for the portraits; other kinds end here.
    if (!BattleActionTypeExtension::IsRival(action.battleActionType) && !field) return;
    const SpectatorContext* context = PlayerIconContext();
    const SpectatorPlayerInformation* followed = context ? context->current() : nullptr;
    // Rounded down, so 12.7 shows as 12, and 0.6 becomes 0, which PlayNumber shows as nothing.
    const int damage = static_cast<int>(std::floor(action.damage));
    // The attack shows on the attacker's portrait only when the followed player is among those
    // hit. Field actions are left out, so they can reach only the damage branch below.
    if (action.myInfo && action.myInfo->userNum == userNum && followed &&
        PlayerIconListHolds(action, followed->userNum) && !field) {
        // Held in a local because get_if points into it. When the parameter is of another type the
        // pointer is null and the hit counts as a plain one.
        const auto param = action.Param1();
        const auto* effect = std::get_if<Duskwarden::Model::FightAddtionalEffect>(&param);
        Attack(damage, effect && *effect == Duskwarden::Model::FightAddtionalEffect::CRITICAL);
    }
    // Being hit needs no link to the followed player. For an action that lists its own sender,
    // this runs second and its animation replaces the attack's.
    if (PlayerIconListHolds(action, userNum)) Damaged(damage);
}

void PlayerIcon::Attack(int damage, bool critical) {
    PlayNumber(damage, "Attack", critical ? "Text_Critical" : "Text_Damage");
}

void PlayerIcon::Damaged(int damage) { PlayNumber(damage, "Damage", "Text_Damage"); }

// Shared by both directions: `portraitState` moves the whole portrait, `numberState` the number on
// it. Damage below 1 blanks the label and plays nothing, so an earlier number doesn't stay up.
void PlayerIcon::PlayNumber(int damage, const char* portraitState, const char* numberState) {
    const std::string text = damage < 1 ? std::string() : std::to_string(damage);
    if (DamageUILabel* label = damageUILabel.Get()) label->SetText(text);
    if (text.empty()) return;
    if (pf::Animator* portrait = animator.Get()) {
        // Rebind resets the animator first, so a hit that lands during the previous animation
        // starts from the rest pose.
        portrait->Rebind();
        portrait->Play(portraitState);
    }
    if (pf::Animator* number = damageAnimator.Get()) {
        number->Rebind();
        number->Play(numberState);
    }
}

void PlayerIcon::OnClick() {
    SpectatorContext* context = PlayerIconContext();
    // A click on the portrait already followed changes nothing and leaves a running search alone.
    if (!context || IsTarget()) return;
    if (!context->ChangeTarget(userNum, true)) return;
    // Reached only after the model has accepted the new target; a refused change keeps the search
    // going.
    if (Spectator_Background* background = Spectator_Background::Instance()) background->CancelSearch();
}

void AllPlayerUI::BuildTemplate(pf::SceneObject& root, int count) {
    // Counts from 1 and pads to two digits: a count of 3 makes PlayerIcon_01, PlayerIcon_02 and
    // PlayerIcon_03.
    for (int i = 1; i <= count; ++i)
        PlayerIcon::BuildTemplate(*pf::CreateChild(root, pf::Format("PlayerIcon_{0:00}", i), pf::TemplateRoot::UI));
    root.AddComponent<AllPlayerUI>();
}

void AllPlayerUI::Awake() {
    playerIcons.clear();
    // The true includes inactive children, so portraits that are hidden at this point still join
    // the row.
    for (PlayerIcon* icon : gameObject()->GetComponentsInChildren<PlayerIcon>(true)) playerIcons.emplace_back(icon);
}

void AllPlayerUI::Init() {
    const SpectatorContext* context = PlayerIconContext();
    const std::vector<SpectatorPlayerInformation*> players = context ? context->playerList()
                                                                     : std::vector<SpectatorPlayerInformation*>{};
    // Portraits and players pair up by index. With 5 portraits and 3 players, 0 to 2 are filled
    // and 3 and 4 hidden; players beyond the last portrait are not shown.
    for (std::size_t i = 0; i < playerIcons.size(); ++i) {
        PlayerIcon* icon = playerIcons[i].Get();
        if (!icon) continue;
        const bool shown = i < players.size();
        // Switched before the fill, so a portrait that becomes visible runs OnEnable, and with it
        // joins the hub, before Init gives it its player.
        icon->gameObject()->SetActive(shown);
        if (shown) icon->Init(players[i]);
    }
}
