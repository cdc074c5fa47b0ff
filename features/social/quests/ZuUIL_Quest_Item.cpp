/*
 * Draws one quest as a list cell and passes its claim on to ZuLobbyQuestManager. The layout built
 * here and the lookup in InitCommon are tied together by child names. SetData stores the record,
 * finds its table row and then runs the drawing steps, some of them virtual so that a derived cell
 * can replace them. Several of these steps and the click handler read the stored record, so it has
 * to be in place before they run.
 */
#include "features/social/quests/ZuUIL_Quest_Item.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

using Duskwarden::Model::QuestRenewalType;
using Duskwarden::Model::QuestSceneType;

void ZuUIL_Quest_Item::BuildTemplate(pf::SceneObject& root) {
    // The shared layout comes without a cell component, which leaves the caller free to add its
    // own cell type.
    BuildCell(root);
    root.AddComponent<ZuUIL_Quest_Item>();
}

void ZuUIL_Quest_Item::BuildCell(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(900, 120);
    back->SetDepth(6);
    Place(root, "Sprite_Item", -380, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Caption(root, "Label_Count", -380, -40, 8);
    Caption(root, "Label_Desc", -100, 30, 8);
    Caption(root, "Label_Quest", -100, 0, 8);
    Place(root, "Sprite_Tag", -300, 40)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Place(root, "Sprite_Event", -300, 10)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    pf::SceneObject* bar = Place(root, "Progress", -100, -35);
    Place(*bar, "Slider_Progress", 0, 0)->AddComponent<ZuUISlider>();
    Caption(*bar, "Label_Progress", 0, 0, 9);
    Button(root, "Btn_Receive", 350, 0, 10);
    Place(root, "Sprite_RedDot", 430, 30)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    Place(root, "Clear", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
}

void ZuUIL_Quest_Item::InitCommon() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Item", _awardIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_Count", _awardCountLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Quest", _questLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Tag", _tagSprite, false);
    if (ZuUISlider* slider = ZuObjectFinder::FindComponent(go, "Slider_Progress", _progressSlider, false)) {
        // Label_Progress is a sibling of the slider, not a child, so the search for it starts at
        // their common parent.
        if (pf::Transform* parent = slider->transform()->parent()) slider->SetLabel(parent, "Label_Progress");
    }
    pf::Ref<ZuUIL_Quest_Item> self(this);
    _receiveBtn = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Receive", [self] {
        // The call is virtual, so a derived cell's receive check is reached through this one
        // registration.
        if (self) self->_OnClick_Btn_Receive();
    }));
    if (pf::SceneObject* button = _receiveBtn.Get()) ZuObjectFinder::FindComponent(button, "Label", _receiveBtnLabel, false);
    _clearObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Clear"));
    _redDotObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_RedDot"));
}

void ZuUIL_Quest_Item::_Init() {
    InitCommon();
    // Bound here and not in InitCommon: the pass cell's _Init calls InitCommon alone, which leaves
    // its _eventTagObj null.
    _eventTagObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Sprite_Event"));
}

void ZuUIL_Quest_Item::SetData(const std::any& data) {
    // The pointer form of any_cast yields null instead of throwing when data is empty or holds
    // another type; the cell then keeps what it showed.
    const QuestProgress* progress = std::any_cast<QuestProgress>(&data);
    if (!progress) return;
    _questProgress = *progress;
    const QuestDB* table = GameDB::quest();
    const QuestData* row = table ? table->Find(progress->questId) : nullptr;
    if (!row) {
        ZuLogger::LogError(pf::Format(MISSING_QUEST_LOG, progress->questId));
        gameObject()->SetActive(false);
        return;
    }
    // Undoes the hiding above when a cell that last held an unknown quest is given a known one.
    gameObject()->SetActive(true);
    if (pf::ui::Sprite* icon = _awardIconSprite.Get()) {
        const std::optional<std::string> sprite = GoodsTexts::GetSpriteName(row->rewardGoods);
        ZuUIComponent::SetSprite(icon, sprite.value_or(std::string()), false);
    }
    ZuUIComponent::SetLabel(_questLabel.Get(), table->GetQuestProgressLabel(*progress, false));
    ZuUIComponent::SetLabel(_descLabel.Get(), row->getQuestTypeTitle());
    _UpdateData(*row);
    UpdateData_Progress();
    UpdateTag(*row);
    _UpdateReceiveBtn();
    if (pf::SceneObject* clear = _clearObj.Get()) clear->SetActive(progress->rewarded);
}

void ZuUIL_Quest_Item::_UpdateData(const QuestData& questData) {
    ZuUIComponent::SetLabel(_awardCountLabel.Get(), std::to_string(questData.rewardGoods.amount));
    if (pf::SceneObject* tag = _eventTagObj.Get())
        tag->SetActive(_questProgress && _questProgress->renewalType == QuestRenewalType::DAILY_EVENT);
}

void ZuUIL_Quest_Item::UpdateData_Progress() {
    ZuUISlider* slider = _progressSlider.Get();
    if (!slider || !_questProgress) return;
    const QuestDB* table = GameDB::quest();
    const QuestData* row = table ? table->Find(_questProgress->questId) : nullptr;
    // A missing row and a count below 1 are treated alike: the bar is drawn out of 1, full or
    // empty by IsComplete. Otherwise a progress of 3 with a count of 10 goes to the slider as 3 of
    // 10.
    const int count = row ? row->count : 0;
    if (count < 1)
        slider->SetUI(_questProgress->IsComplete() ? 1.f : 0.f, 1.f);
    else
        slider->SetUI(static_cast<float>(_questProgress->progress), static_cast<float>(count));
}

std::string ZuUIL_Quest_Item::TagSpriteOf(QuestSceneType sceneType) {
    if (sceneType == QuestSceneType::NONE || sceneType == QuestSceneType::LOBBY) return "Summary_Tag_Etc";
    // The enum's number is part of the sprite name: a scene type with value 3 uses Summary_Tag_3,
    // so renumbering the enum changes which sprite is looked up.
    return "Summary_Tag_" + std::to_string(static_cast<int>(sceneType));
}

void ZuUIL_Quest_Item::UpdateTag(const QuestData& questData) {
    if (pf::ui::Sprite* tag = _tagSprite.Get()) ZuUIComponent::SetSprite(tag, TagSpriteOf(questData.questScenetype), false);
}

// The order decides when several states hold: an expired quest gets the expired key even if
// cleared or rewarded, and a rewarded one that is still flagged cleared is not offered again. The
// results are localization keys, not display text.
std::string ZuUIL_Quest_Item::ReceiveKeyOf(const QuestProgress& progress) {
    if (progress.isExpired()) return "만료";
    if (progress.rewarded) return "완료";
    if (progress.cleared) return "획득";
    return "QUEST_BTN_CONDITION_01";
}

void ZuUIL_Quest_Item::_UpdateReceiveBtn() {
    if (!_questProgress) return;
    const std::string key = ReceiveKeyOf(*_questProgress);
    // Deciding by the key keeps dot, button and caption in agreement; the literal has to match the
    // one ReceiveKeyOf returns for a cleared quest.
    const bool claimable = key == "획득";
    if (pf::SceneObject* dot = _redDotObj.Get()) dot->SetActive(claimable);
    if (pf::SceneObject* button = _receiveBtn.Get())
        if (auto* b = button->GetComponent<ZuUIButton>()) b->Enable(claimable);
    ZuUIComponent::SetLabel(_receiveBtnLabel.Get(), LocalizationDB::Dynamic(key));
}

void ZuUIL_Quest_Item::_OnClick_Btn_Receive() {
    // Comes first so that a press while the lobby is waiting starts no claim.
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    if (!_questProgress || !_questProgress->cleared || _questProgress->rewarded) return;
    // Both routes get the stored record, which is not changed here; the cell shows the claim once
    // SetData brings the updated one.
    if (ZuLobbyQuestManager::IsGemEventKind(_questProgress->renewalType))
        ZuLobbyQuestManager::Instance().Clear_GemEvent(*_questProgress);
    else
        ZuLobbyQuestManager::Instance().Clear(*_questProgress, nullptr);
}
