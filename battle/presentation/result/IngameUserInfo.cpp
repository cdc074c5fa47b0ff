/*
 * Shows a player's researcher level and experience bar, and animates the bar from the experience
 * before the match to the experience after it. Init works out both levels, sets the bar to its
 * start and keeps the final share in currentExpValue. Show then starts PlayAnimation, which moves
 * the bar one leg at a time and calls itself from the tween's completion until upCount is used up.
 * Skip ends all of this and puts the card in its final state, so it relies on the values Init
 * stored.
 */
#include "battle/presentation/result/IngameUserInfo.h"

#include <algorithm>
#include <string>

#include "battle/session/hud/HudWidgets.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "data/records/BattleRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ResearchLevelDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

using Duskwarden::Model::BattleResult;

void IngameUserInfo::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // The card starts invisible. Init raises the alpha for a match but returns earlier for a
    // scenario, and Show plays nothing while the alpha is 0.
    root.AddComponent<pf::ui::Widget>()->SetAlpha(0.f);
    CreateChild(root, "NickName", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(root, "Level", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(root, "Icon_Left", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(root, "Icon_Right", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* bar = CreateChild(root, "Exp", TemplateRoot::UI);
    auto* slider = bar->AddComponent<pf::ui::Slider>();
    slider->foregroundWidget =
        pf::Ref<pf::ui::Widget>(CreateChild(*bar, "Fill", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>());
    slider->Set(0.f, false);
    CreateChild(*bar, "Effect_Bar", TemplateRoot::UI)->SetActive(false);
    CreateChild(root, "Effect_LevelUp", TemplateRoot::UI)->SetActive(false);
    root.AddComponent<IngameUserInfo>();
}

// The paths must match the names given in BuildTemplate. Init, UpdateLevel, Show and Skip call
// this as well as Awake, so they do not depend on Awake having run.
void IngameUserInfo::FindParts() {
    if (partsFound) return;
    partsFound = true;
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    using dw::hud::ObjectAt;
    effectLevelUp = pf::Ref<pf::SceneObject>(ObjectAt(root, "Effect_LevelUp"));
    effectLevelUpBar = pf::Ref<pf::SceneObject>(ObjectAt(root, "Exp/Effect_Bar"));
    nickName = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "NickName"));
    level = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Level"));
    leftLevelIcon = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Icon_Left"));
    rightLevelIcon = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Icon_Right"));
    silderExp = pf::Ref<pf::ui::Slider>(ComponentAt<pf::ui::Slider>(root, "Exp"));
    widget = pf::Ref<pf::ui::Widget>(root->GetComponent<pf::ui::Widget>());
}

void IngameUserInfo::Awake() { FindParts(); }

// The share of the way from this level's threshold to the next: with thresholds 100 and 300, an
// experience of 150 gives 50 / 200 = 0.25. A missing row, or experience not past the threshold,
// gives 0. The upper end is not clamped, so the level has to fit the experience.
float IngameUserInfo::ExpShare(const ResearchLevelDB& table, std::int32_t at, std::int32_t exp) {
    const ResearcherLevelData* row = table.GetLevelData(at);
    const ResearcherLevelData* next = table.GetNextLevelData(at);
    if (!row || !next) return 0.f;
    const double into = static_cast<double>(exp) - row->minExp;
    const double span = static_cast<double>(next->minExp) - row->minExp;
    if (into < 1 || span <= 0) return 0.f;
    return static_cast<float>(into / span);
}

void IngameUserInfo::Init(bool isScenario, const BattleResult* result) {
    if (!result) return;
    FindParts();
    if (nickName) nickName->transform()->SetLocalPosition(isScenario ? tutorialNickNamePos : basicNickNamePos);
    if (isScenario) return;
    const ResearchLevelDB* table = GameDB::researcherLevel();
    if (!table) ZuLogger::LogError("[IngameUserInfo.Init] the researcher level table is missing");
    // Beyond the last threshold the table has no level: the top one.
    const auto levelOf = [table](std::int32_t exp) {
        if (!table) return 0;
        const std::int32_t found = table->GetLevel(exp);
        // With a maxLevel of 50 this gives level 49, and never less than 1.
        return found > 0 ? found : std::max(1, table->maxLevel - 1);
    };
    const auto shareOf = [table](std::int32_t at, std::int32_t exp) {
        if (!table) return 0.f;
        // The top level shows a full bar. ExpShare would give 0 wherever there is no next row to
        // measure against.
        if (table->GetLevel(exp) == 0 || table->maxLevel == at + 1) return 1.f;
        return ExpShare(*table, at, exp);
    };
    beforeLevel = levelOf(result->beforeResearcherExp);
    currentLevel = levelOf(result->researcherExp);
    if (widget) widget->SetAlpha(1.f);
    // The number of times the bar fills to the end: from level 3 to 5 it is 2. A lower level
    // afterwards counts as 0.
    upCount = std::max(0, currentLevel - beforeLevel);
    isUp = false;
    UpdateLevel(beforeLevel);
    // Stopped before the bar is set, or a tween from an earlier run could go on moving it.
    StopBarTween();
    currentExpValue = shareOf(currentLevel, result->researcherExp);
    if (silderExp) silderExp->SetValue(shareOf(beforeLevel, result->beforeResearcherExp));
}

void IngameUserInfo::UpdateLevel(std::int32_t value) {
    FindParts();
    if (level) level->SetText(std::to_string(value));
    const std::string icon = ResearchLevelDB::GetLevelIconName(value);
    if (rightLevelIcon) rightLevelIcon->SetSpriteName(icon);
    if (leftLevelIcon) leftLevelIcon->SetSpriteName(icon);
}

bool IngameUserInfo::Visible() const { return widget && widget->Alpha() > 0.f; }

void IngameUserInfo::StopBarTween() {
    if (barTween) barTween->Kill();
    barTween.reset();
}

pf::Routine IngameUserInfo::Show() {
    FindParts();
    if (Visible()) PlayAnimation();
    // One fast leg for each level gained plus the normal last one. upCount is read before the
    // completions count it down, and the wait runs even when nothing is played.
    co_await pf::WaitForSeconds(fastDuration * static_cast<float>(upCount) + normalDuration);
}

// Plays one leg. From level 3 to 5 with a final share of 0.4, the bar runs to 1 twice, restarting
// from 0 with the level text at 4 and then 5, and a last, normal leg runs to 0.4.
void IngameUserInfo::PlayAnimation() {
    pf::ui::Slider* bar = silderExp.Get();
    if (!bar) return;
    StopBarTween();
    pf::Ref<pf::ui::Slider> barRef(bar);
    const bool toTheTop = upCount > 0;
    barTween = pf::tween::To(
        [barRef] { return barRef ? barRef->Value() : 0.f; },
        [barRef](float value) {
            if (barRef) barRef->SetValue(value);
        },
        toTheTop ? 1.f : currentExpValue, toTheTop ? fastDuration : normalDuration);
    barTween->SetTarget(bar);
    pf::Ref<IngameUserInfo> self(this);
    barTween->OnComplete([self] {
        IngameUserInfo* card = self.Get();
        // The last leg completes with upCount at 0, which ends the chain.
        if (!card || card->upCount <= 0) return;
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_LEVELUP);
        card->isUp = true;
        --card->upCount;
        if (card->silderExp) card->silderExp->SetValue(0.f);
        ++card->beforeLevel;
        if (card->level) card->level->SetText(std::to_string(card->beforeLevel));
        card->StartRoutine(card->ShowBarEffect(), "ShowBarEffect");
        // Kept last, because it replaces barTween, the tween whose completion is running here.
        card->PlayAnimation();
    });
    // True as the last leg starts after at least one level gained. The icons change only now; the
    // completions above update just the number.
    if (upCount == 0 && isUp) {
        UpdateLevel(currentLevel);
        if (effectLevelUp) effectLevelUp->SetActive(true);
    }
}

pf::Routine IngameUserInfo::ShowBarEffect() {
    if (effectLevelUpBar) effectLevelUpBar->SetActive(true);
    co_await pf::WaitForSeconds(barEffectDuration);
    if (effectLevelUpBar) effectLevelUpBar->SetActive(false);
}

void IngameUserInfo::Skip() {
    FindParts();
    StopAllRoutines();
    StopBarTween();
    // Needed because stopping the routines can cut ShowBarEffect off during its wait, before it
    // hides the effect itself.
    if (effectLevelUpBar) effectLevelUpBar->SetActive(false);
    upCount = 0;
    UpdateLevel(currentLevel);
    if (silderExp) silderExp->SetValue(currentExpValue);
}
