#pragma once
// The field-skill panel of the battle scene hosting the consecration,
// found-items and gun transformation choices: the item table of the content
// (plus rows a test adds), the skills as table rows and contexts of the
// local player, and openings as the HUD's button and the skill's reply make
// them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/battle/BattleUiFixture.h"

namespace dwtest {

inline std::string SubPanelContent(const std::string& path) {
    return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path);
}

struct SkillSubPanelScene {
    // `skills` become rows and contexts of the player; `statusSkills` rows
    // only. `items` is the content's item table, to add rows to.
    void Build(pf::Engine& engine, const std::vector<int>& skills, const std::vector<int>& statusSkills = {},
               nlohmann::json items = nlohmann::json::parse(SubPanelContent("metaData/item.json"))) {
        scene.Build(engine);
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(items.dump())));
        SkillDB::Model table;
        const auto row = [](int id) {
            SkillData skill;
            skill.id = skill.skillId = id;
            skill.skillType = Duskwarden::Model::SkillType::FIELD;
            return skill;
        };
        for (int id : skills) table.skillData.push_back(row(id));
        for (int id : statusSkills) table.skillData.push_back(row(id));
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(table)));
        for (int id : skills)
            scene.session->player->characterSkillContextList.push_back(
                CharacterSkillContextFactory::Create(row(id), *scene.session->player));
        host = FieldSkillPanel::inst();
        ASSERT_NE(host, nullptr);
    }
    void TearDown() {
        GameDB::set_item(nullptr);
        GameDB::set_skill(nullptr);
        scene.TearDown();
    }

    // The skill's sub-panel once the fade-in has ended, or none.
    template <class SubPanel>
    SubPanel* Open(int skill, pf::Box resultData = {}) {
        host->SetSkillId(skill);
        host->SetResultData(std::move(resultData));
        host->openPopup();
        scene.Frames(2);
        return dynamic_cast<SubPanel*>(host->CurrentSubPanel());
    }
    // As a tap outside the panel does, then the fade-out.
    void Close() {
        host->close();
        scene.Frames(2);
    }
    // The sub-panel is shown in an open host.
    bool Shown() const { return host->IsOpened() && host->IsActive(); }
    // Lets a fade-out that began run to its end; true when the host is closed.
    bool ClosedAfterFadeOut() {
        scene.Frames(2);
        return !host->IsOpened();
    }
    std::string Title(ZuE_FrameType frame) const {
        auto* label = host->Frame(frame)->gameObject()->transform()->Find("TitleLabel");
        return label ? label->gameObject()->GetComponent<pf::ui::Label>()->Text() : std::string("<no label>");
    }

    static Duskwarden::Model::FieldItem Stack(int code) {
        Duskwarden::Model::FieldItem item;
        item.item = code;
        item.quantity = 1;
        item.fieldItemCode = "fi-" + std::to_string(code);
        return item;
    }
    void Hold(const std::vector<int>& codes) const {
        auto& bag = scene.session->player->inventory->FieldItems;
        bag.clear();
        for (int code : codes) bag.push_back(Stack(code));
    }

    BattleUiScene scene;
    FieldSkillPanel* host = nullptr;
};

} // namespace dwtest
