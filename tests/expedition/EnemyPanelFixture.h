#pragma once
// The battle screen's enemy panel, cut-in and effect detail popup on the
// seeded battle's scene, with the drag cursor and a UI camera that maps
// screen (W/2 + x, H/2 + y) to world (x, y). The skin camera rig's events
// are kept (SKIN_CAMERA_UI); a still picture double records what the panel
// asks of a renderer; the skill engine forecasts 41.6 damage for any card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "core/config/ZuUserConfig.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/expedition/CardHandFixture.h"

namespace dwtest::bscreen {

using Duskwarden::PvE::ZuUIP_BattleUI_EnemyUI;
using Duskwarden::PvE::ZuUIP_BattleUI_EnemyUI_InfoPopup;
using Duskwarden::PvE::ZuUIP_BattleUI_EnemyUI_Item;
using Duskwarden::PvE::ZuUIP_BattleUI_EnemyUI_ItemInfo;

// Records each call as a line: "monster 10001", "skin 7", "clear".
class StillPictureDouble : public pf::ScriptBehaviour, public Duskwarden::PvE::ISkinCameraRenderer {
public:
    void ClearSkin() override { calls.push_back("clear"); }
    void SetSkin(int skinCode, bool, int, bool) override { calls.push_back("skin " + std::to_string(skinCode)); }
    void SetPvEMonsterSkin(int skinCode) override { calls.push_back("monster " + std::to_string(skinCode)); }
    void GrayScale(bool, float) override {}
    void PlayMotion(const std::string&, float) override {}
    std::vector<std::string> calls;
};

class ForecastSkillEngine : public ScreenSkillEngine {
public:
    float GetSkillDamage(const std::shared_ptr<ZuPvESimpleCardInfo>&, const Unit&) const override { return 41.6f; }
};

class EnemyPanelFixture : public CardHandFixture {
protected:
    EnemyPanelFixture() { skills = std::make_shared<ForecastSkillEngine>(); }

    void SetUp() override {
        wasRigs = ZuUserConfig::Instance().p_isPVELive2D();
        ZuUserConfig::Instance().SetPVELive2DOption(rigs);
        CardHandFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* key : {"PVE_STATUS_POPUP_TITLE_01", "PVE_STATE_CONDITION_POPUP_TITLE_01"})
            LocalizationDB::localData[key] = std::string(key) + " {0}";
        panel = screen->p_enemyUI();
        ASSERT_NE(panel, nullptr);
        popup = screen->p_enemyInfoPopup();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        pf::Input::Driver().Clear();
        CardHandFixture::TearDown();
        ZuUserConfig::Instance().SetPVELive2DOption(wasRigs);
    }

    // A unit of a row made here: class, grade 201, HP, stamina.
    static Unit MakeUnit(std::int32_t unitClass, ZuPvETeam::CharacterID slot, float hp = 300.f) {
        ExpeditionUnitData row;
        row.unitClass = unitClass;
        row.unitGrade = 201;
        row.health = hp;
        row.stamina = 50.f;
        auto unit = std::make_shared<ZuPvECharacter>(row, 0.f);
        unit->SetCharacterID(slot);
        unit->SetTeamID(TeamID::RED);
        unit->SetSkinCode(unitClass);
        return unit;
    }
    static std::vector<Unit> Foes(int count) {
        std::vector<Unit> out;
        for (int i = 0; i < count; ++i)
            out.push_back(MakeUnit(10001, static_cast<ZuPvETeam::CharacterID>(i)));
        return out;
    }
    // What the battle logic sends the panel, settled on the bus.
    void ToPanel(Id id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_ENEMY_UI, std::move(param));
        Frames(2);
    }
    void Show(const std::vector<Unit>& units) { ToPanel(Id::BATTLE_ENEMY_UI_CREATE, {pf::Box(units)}); }
    ZuUIP_BattleUI_EnemyUI_Item* Enemy(std::size_t index) const {
        const auto& list = panel->p_listEnemyItem();
        return index < list.size() ? list[index].Get() : nullptr;
    }
    // The errors logged, without the text database's missing keys (the
    // units' names and the card kinds have no texts here) and the missing
    // sound service of a tap.
    std::vector<std::string> RealErrors() const {
        std::vector<std::string> out;
        for (const std::string& line : errors)
            if (line.rfind("[LocalizationDB]", 0) != 0 && line != "_soundFx is Null") out.push_back(line);
        return out;
    }
    // The skin camera rig's messages of that id, in order.
    std::vector<ZuEventMessage> Rig(Id id) { return Got(Obj::SKIN_CAMERA_UI, id); }
    // A still picture double on the named child of the object.
    // The picture's renderer gives way to a recording one.
    static StillPictureDouble* StillOn(pf::SceneObject* object, const char* child) {
        pf::SceneObject* picture = object->transform()->Find(child)->gameObject();
        if (auto* camera = picture->GetComponent<Duskwarden::PvE::SkinCameraRenderer>()) pf::DestroyImmediate(camera);
        if (SkinRenderer* renderer = picture->GetComponent<SkinRenderer>()) pf::DestroyImmediate(renderer);
        return picture->AddComponent<StillPictureDouble>();
    }

    bool rigs = true;
    bool wasRigs = true;
    ZuUIP_BattleUI_EnemyUI* panel = nullptr;
    ZuUIP_BattleUI_EnemyUI_InfoPopup* popup = nullptr;
};

} // namespace dwtest::bscreen
