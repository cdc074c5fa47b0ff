#pragma once
// A battle scene with a session (the local player "Wren"), the fight player,
// the opponent's figure with a stand-in picture whose strikes take a known
// time, the enemy panel, the main HUD, the effect layer, the area picture and
// the corpse panel; what the fight raises and what the HUD, the layer, the
// picture and the corpse panel show is recorded, each line stamped with the
// manual clock's time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/IIngameSkinRenderer.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "data/model/FightRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/battle/BannerPanel.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

// The opponent's picture: the player's strike lands over kHitSeconds, the
// opponent's over kAttackSeconds.
class FakeSkinRenderer : public pf::ScriptBehaviour, public dw::IIngameSkinRenderer {
public:
    static constexpr float kHitSeconds = 0.5f;
    static constexpr float kAttackSeconds = 0.4f;

    void SetSkin(int skinCode, bool, bool transformMode, bool) override {
        Note(pf::Format("skin {0}{1}", skinCode, transformMode ? " transformed" : ""));
    }
    void SetMonsterSkin(int monsterClass) override { Note(pf::Format("monster skin {0}", monsterClass)); }
    void UpdateHealthStatus(float level) override { healthBand = level; }
    // Both places are the origin here.
    void ResetCharacterPosition(bool isShow) override {
        transform()->SetLocalPosition({});
        Note(isShow ? "picture shown" : "picture hidden");
    }
    pf::RoutineHandle Hit(const BattleUserInfo&, const BattleManager::AttackResultAttributes& a) override {
        Note(pf::Format("hit {0}{1}", a.damage, a.isDead ? " dead" : ""));
        return StartRoutine(Wait(kHitSeconds), "Hit");
    }
    pf::RoutineHandle EnemyAttack(const BattleUserInfo&, const BattleManager::AttackResultAttributes& a,
                                  bool) override {
        Note(pf::Format("struck {0}", a.damage));
        return StartRoutine(Wait(kAttackSeconds), "EnemyAttack");
    }

    std::function<void(const std::string&)> note;
    float healthBand = 0;

private:
    static pf::Routine Wait(float seconds) { co_await pf::WaitForSeconds(seconds); }
    void Note(const std::string& line) {
        if (note) note(line);
    }
};

struct Line {
    float at = 0;
    std::string text;
};

class FightScene : public ::testing::Test {
public:
    static constexpr float kStep = 0.01f;
    using Status = GameContext::IngameStatus;
    using Seq = BattleSequence;
    using FightList = BattleManager::FightList;
    using FightInfo = Duskwarden::Model::FightInfo;

    void SetUp() override {
        pf::SetLogEcho(false);
        StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kStep);
        RegisterBattleSession();
        RegisterBattlePanels();
        session = Ingame::InitScenario();
        ASSERT_NE(session, nullptr);
        session->game->gameStatus = Status::Idle;
        session->game->mode = 20; // solo
        session->player->fieldCharacter->userNickname = "Wren";
        Record();

        pf::SceneObject* panel = pf::SceneObject::Create("Ingame_EnemyInfo");
        Ingame_EnemyInfo::BuildTemplate(*panel);
        pf::SceneObject* figure = pf::SceneObject::Create("BattleCharacter");
        BattleCharacter::BuildTemplate(*figure);
        // The picture's renderer gives way to a recording one.
        pf::SceneObject* picture = figure->transform()->Find("Container/IngameSkinRenderer")->gameObject();
        pf::DestroyImmediate(picture->GetComponent<IngameSkinRenderer>());
        renderer = picture->AddComponent<FakeSkinRenderer>();
        renderer->note = [this](const std::string& line) { Note(line); };
        fight = BattleManager::Instance();
        banners = BuildBannerPanel(true);
        pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*hudRoot);
        hud = hudRoot->GetComponent<Ingame_Basic>();
        effects = fxtest::BuildEffectLayer();
        background = BuildAreaPicture();
        pf::SceneObject* corpseRoot = pf::SceneObject::Create("Ingame_Corpse");
        Ingame_Corpse::BuildTemplate(*corpseRoot);
        corpse = corpseRoot->GetComponent<Ingame_Corpse>();
        engine.Step(kStep);
        lines.clear();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        pf::SetLogEcho(true);
    }

    void Record() {
        auto& hub = *session->eventManager;
        hub.OnStartBattle.Subscribe(this, [this](BattleMode mode, const BattleUserInfo*) {
            Note("start " + PfEnumTable(mode).ToString(mode));
        });
        hub.OnEndBattle.Subscribe(this, [this](BattleMode, const BattleUserInfo*) { Note("end"); });
        hub.OnActionLog.Subscribe(this, [this](AllLogType, const std::string& text, const std::string&) {
            fightLines.push_back(text);
        });
        hub.OnAddWound.Subscribe(this, [this](Duskwarden::Model::WoundType wound) {
            Note(pf::Format("wound {0}", static_cast<int>(wound)));
        });
    }

    void Note(const std::string& text) {
        TakeBanners();
        lines.push_back({now, text});
    }
    // The banners the held banner panel queued since the last look, as lines
    // ("banner TYPE"), after the area picture's blur going on or off ("blur
    // on", "blur off"), what the effect layer started and the HUD's change
    // between its field and combat commands ("hud combat", "hud field"); a
    // corpse the panel opened is read and closed ("corpse NAME", "corpse skin
    // S picture M items N", "corpse open"). Each at the time it is seen.
    void TakeBanners() const {
        if (background) {
            const bool blurred = background->currentSequence == BackGroundMapEffect::SequenceBG::Battle;
            if (blurred != blurOn) lines.push_back({now, blurred ? "blur on" : "blur off"});
            blurOn = blurred;
        }
        if (corpse && corpse->IsOpened() && !corpseSeen) {
            int items = 0;
            for (const auto& slot : corpse->InvenItem) items += slot && !slot->isEmpty ? 1 : 0;
            lines.push_back({now, "corpse " + corpse->CorpseName->Text()});
            lines.push_back({now, pf::Format("corpse skin {0} picture {1} items {2}", corpse->EnemySkin,
                                             corpse->MonsterType, items)});
            lines.push_back({now, "corpse open"});
            corpse->close();
            corpse->EnemySkin = corpse->MonsterType = 0;
        }
        corpseSeen = corpse && corpse->IsOpened();
        if (effects)
            for (std::string& line : fxtest::TakeEffectLines(*effects)) lines.push_back({now, std::move(line)});
        if (hud) {
            const bool combat = hud->p_attackTargetInfo() != nullptr;
            if (combat != hudCombat) lines.push_back({now, combat ? "hud combat" : "hud field"});
            hudCombat = combat;
        }
        if (!banners) return;
        for (const EventEffectData& queued : banners->queEventEffect)
            lines.push_back({now, BannerText(queued.GetEventType(), queued.GetNickName())});
        banners->queEventEffect.clear();
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            engine.Step(kStep);
            TakeBanners();
            now += kStep;
        }
    }
    // The time of the first line that reads `text`; -1 when none does.
    float At(const std::string& text) const {
        TakeBanners();
        for (const Line& line : lines)
            if (line.text == text) return line.at;
        return -1;
    }
    int Count(const std::string& text) const {
        TakeBanners();
        int n = 0;
        for (const Line& line : lines) n += line.text == text ? 1 : 0;
        return n;
    }
    // The lines' texts in order, without those of the picture's placing.
    std::vector<std::string> Texts() const {
        TakeBanners();
        std::vector<std::string> texts;
        for (const Line& line : lines)
            if (line.text.rfind("picture", 0) != 0 && line.text.rfind("skin", 0) != 0) texts.push_back(line.text);
        return texts;
    }
    Status GameStatus() const { return session->game->gameStatus; }

    // A strike between the player and "Moss".
    static FightInfo Strike(bool mine, float damage,
                            Duskwarden::Model::FightResultType result = Duskwarden::Model::FightResultType::DAMAGED) {
        using namespace Duskwarden::Model;
        FightUnitInfo wren("Wren", 0, 0, ZuE_WEAPON_TYPE::BLADE, HealthStatus::NORMAL);
        FightUnitInfo moss("Moss", 0, 0, ZuE_WEAPON_TYPE::BLUNT, HealthStatus::NORMAL);
        return mine ? FightInfo(wren, moss, FightAttackType::Normal, result, damage, 0, true)
                    : FightInfo(moss, wren, FightAttackType::Normal, result, damage, 0, true);
    }
    static BattleUserInfo Moss(float health = 50, float maxHealth = 100) {
        Duskwarden::Model::EnemyInfomation enemy;
        enemy.userNickname = "Moss";
        enemy.activeCharacterSkinType = 10203;
        enemy.health = enemy.signedHealth = health;
        enemy.maxHealth = maxHealth;
        return BattleUserInfo(enemy);
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    BattleManager* fight = nullptr;
    FakeSkinRenderer* renderer = nullptr;
    float now = 0;
    EventEffect* banners = nullptr;
    Ingame_Basic* hud = nullptr;
    EffectManager* effects = nullptr;
    BackGroundMapEffect* background = nullptr;
    Ingame_Corpse* corpse = nullptr;
    mutable bool hudCombat = false;
    mutable bool blurOn = false;
    mutable bool corpseSeen = false;
    mutable std::vector<Line> lines;
    std::vector<std::string> fightLines;
};

} // namespace dwtest
