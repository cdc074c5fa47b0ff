/*
 * Hangs the crafting panel on the camera of the item popup's battle scene and gives tests short
 * ways to open it, place items in areas and read its button and texts. SetUp runs the base fixture
 * first because the panel needs that fixture's camera, then steps the engine once before a test
 * touches the panel. The helpers share `make`, the panel found in SetUp, and the global tables
 * behind GameDB, which tests may swap. TearDown drops those swapped tables and the loaded texts
 * before the base fixture goes down.
 */
#pragma once
// The crafting panel built from its template in the item popup's battle
// scene (scripted session, sample item table, HUD, tap-outside catcher).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/Ingame_MakeItem.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/lib/Json.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ItemPopupFixture.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

namespace dwtest {

inline constexpr int kIronOre = 61002;
inline constexpr int kLeather = 61001;

// On a plain test or on the development server's suite.
template <class Base>
class CraftingFixtureOn : public ItemPopupFixture<Base> {
protected:
    using Fixture = ItemPopupFixture<Base>;
    using Fixture::camera;
    using Fixture::engine;
    using Fixture::Settle;

    void SetUp() override {
        Fixture::SetUp();
        pf::SceneObject* root = pf::CreateChild(*camera, "Ingame_MakeItem", pf::TemplateRoot::UI);
        Ingame_MakeItem::BuildTemplate(*root);
        make = root->GetComponent<Ingame_MakeItem>();
        engine.Step(0.016f);
    }
    void TearDown() override {
        GameDB::set_fieldType(nullptr);
        GameDB::set_skill(nullptr);
        LocalizationDB::ResetForTests();
        Fixture::TearDown();
    }
    // Gives the address of the table's own row, so a test can compare by pointer with the rows the
    // panel holds.
    static const ItemData* Row(int code) { return &GameDB::item()->Find(code); }
    void OpenOn(int code) {
        make->OpenMakeView(*Row(code));
        Settle();
    }
    // Areas 1.. of the island, each holding the given counts of one item.
    static void PlaceOnIsland(int code, const std::vector<int>& counts) {
        // Area codes count from 1. Counts {5, 4} give two fields, "cod" 1 with 5 of the item and
        // "cod" 2 with 4, so the position in the vector decides the area.
        std::string fields;
        for (std::size_t i = 0; i < counts.size(); ++i)
            fields += std::string(i ? "," : "") + R"({"cod":)" + std::to_string(i + 1) + R"(,"mtp":1,"fit":{")" +
                      std::to_string(code) + R"(":)" + std::to_string(counts[i]) + R"(},"nfd":[]})";
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(
            pf::FromJson<FieldTypeDB::Model>(R"({"fields":[)" + fields + R"(],"restrictFieldTimes":[]})"),
            GameDB::item()));
    }
    // Click handlers take the button's property as their argument, so a test can hand them this
    // one instead of finding and tapping a widget.
    static ButtonProperty Tap(const std::string& text, int number) {
        ButtonProperty property;
        property.optionText = text;
        property.optionNumber = number;
        return property;
    }
    static pf::Color32 ColorOf(const pf::Ref<pf::ui::Sprite>& sprite) { return sprite->GetColor().ToColor32(); }
    bool MakeEnabled() const { return make->makeButton->gameObject()->GetComponent<pf::BoxCollider>()->Enabled(); }
    std::string Detail() const { return make->DropDetailLabel->Text(); }

    Ingame_MakeItem* make = nullptr;
};

using CraftingFixture = CraftingFixtureOn<::testing::Test>;

} // namespace dwtest
