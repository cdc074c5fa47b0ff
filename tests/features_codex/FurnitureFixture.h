#pragma once
// A signed-in player with the codex registered, a product table whose
// furniture and background rows the test writes, owned furniture goods,
// labs, pictures of chosen sizes (one per furniture code), the lobby
// background's furniture holder on a lobby overlay, and the avatar room's
// two attach points handed to the furniture model.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuFurnitureManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RestSessionTest.h"

namespace furniture_test {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;

// The lobby overlay as the furniture model and the room screens see it: a
// background with its "Furnitures" holder and a navigation bar.
class FakeLobbyOverlay : public pf::ScriptBehaviour,
                         public dw::IUIGlobal,
                         public dw::ILobbyGlobalUI,
                         public dw::ILobbyBackground,
                         public dw::ILobbyNaviBar {
public:
    dw::IMatchingUI* p_matchingUI() override { return nullptr; }
    dw::ILobbyBackground* p_roomBackground() override { return this; }
    dw::ILobbyNaviBar* p_naviBar() override { return this; }
    pf::SceneObject* p_furnitureHolder() const override { return holder.Get(); }
    const BackgroundType* GetRoomBackgroundType() const override { return theme; }
    void SetRoomBackgroundType(const BackgroundType& row) override {
        themeSaves.push_back(row.p_type());
        theme = &row;
    }
    void AddBackgroundChanged(std::function<void()> listener) override { changed.push_back(std::move(listener)); }
    void UIActive(bool active) override { barShown = active; }

    pf::Ref<pf::SceneObject> holder;
    const BackgroundType* theme = nullptr;
    std::vector<std::string> themeSaves;
    std::vector<std::function<void()>> changed;
    bool barShown = true;
};

// One furniture row of the test's table.
struct Row {
    Row(std::int32_t code, std::int32_t panel = 1, std::int32_t sorting = 0, std::int32_t x = 0, std::int32_t y = 0,
        std::string interact = {}, float interactX = 0, float interactY = 0)
        : code(code), panel(panel), sorting(sorting), x(x), y(y), interact(std::move(interact)),
          interactX(interactX), interactY(interactY) {}
    std::int32_t code;
    std::int32_t panel;
    std::int32_t sorting;
    std::int32_t x;
    std::int32_t y;
    std::string interact; // an InteractType name, "" for none
    float interactX;
    float interactY;
};

inline std::string SubTypeOf(std::int32_t code) { return "F_" + std::to_string(code); }

// A test with an engine of its own.
class EngineTest : public ::testing::Test {
protected:
    pf::Engine engine;
};

// A suite against the development server: a fresh signed-in player per
// test, and what the server received since then, by path.
class ServerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        MarkRequests();
    }
    int Sent(const std::string& path) const { return Received(path); }
    // Real frames for a while, to see that nothing more arrives.
    void Linger() {
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.3);
    }
};

// Base: EngineTest, or ServerTest.
template <class Base>
class FurnitureFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        RegisterData();
        RegisterFeaturesCodex();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = xml.find(name);
            if (found == xml.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
        // Each furniture picture is named after its code.
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            auto& texture = textures[name];
            if (!texture) {
                const auto size = sizes.find(name);
                const auto [w, h] = size == sizes.end() ? std::pair{100, 100} : size->second;
                texture = pf::Texture2D::Create(w, h);
            }
            return texture;
        };
        // A login after the codex registered makes the furniture model.
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.Initialize(player.p_userIdentity().value_or(UserApi::UserIdentity{}),
                          player.p_user() ? *player.p_user() : ZuPlayerInfo::User{});
        // The lobby overlay is there only in the lobby scene.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        pf::Engine::Require().Step(0.f);
        pf::SceneObject* overlayObject = pf::SceneObject::Create("UIL_LobbyGlobalUI");
        pf::DontDestroyOnLoad(overlayObject);
        overlay = overlayObject->AddComponent<FakeLobbyOverlay>();
        overlay->holder = pf::Ref<pf::SceneObject>(pf::SceneObject::Create("Furnitures"));
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
        backward = pf::SceneObject::Create("BackwardFurniture");
        forward = pf::SceneObject::Create("ForwardFurniture");
    }
    void TearDown() override {
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        Base::TearDown();
    }

    // The product table with these furniture rows (all on the background
    // "Room_A") and the backgrounds "Room_A" (takes furniture) and "Room_B"
    // (takes none).
    void Table(const std::vector<Row>& rows) {
        std::string furniture = "<FurnitureData>";
        for (const Row& row : rows) {
            furniture += "<Furniture_" + std::to_string(row.code) + " Code=\"" + std::to_string(row.code) +
                         "\" Type=\"" + SubTypeOf(row.code) +
                         "\" BackgroundType=\"Room_A\" Texture=\"T\" HasFurniture=\"TRUE\" PanelNum=\"" +
                         std::to_string(row.panel) + "\" SortingOrder=\"" + std::to_string(row.sorting) + "\" X=\"" +
                         std::to_string(row.x) + "\" Y=\"" + std::to_string(row.y) + "\" InteractType=\"" +
                         row.interact + "\" InteractPosX=\"" + std::to_string(row.interactX) +
                         "\" InteractPosY=\"" + std::to_string(row.interactY) + "\"/>";
        }
        xml["FurnitureData.xml"] = furniture + "</FurnitureData>";
        xml["BackgroundTypeData.xml"] =
            "<BackgroundTypeData>"
            "<BackgroundType_Room_A BackgroundType=\"Room_A\" Texture=\"Bg_A\" HasFurniture=\"TRUE\"/>"
            "<BackgroundType_Room_B BackgroundType=\"Room_B\" Texture=\"Bg_B\" HasFurniture=\"FALSE\"/>"
            "<BackgroundType_Room_Hidden BackgroundType=\"Room_Hidden\" Texture=\"Bg_H\" HasFurniture=\"TRUE\" "
            "AppearanceType=\"NONE_SELECT\"/>"
            "</BackgroundTypeData>";
        GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
        log.Clear(); // the catalogues the test does not write
    }
    // The furniture goods the player owns, in inventory order: code and
    // inventory number.
    void Own(const std::vector<std::pair<std::int32_t, std::int64_t>>& owned, std::vector<InvenGoods> others = {}) {
        std::vector<InvenGoods> list = std::move(others);
        for (const auto& [code, num] : owned) {
            InvenGoods goods(GoodsType::FURNITURE, SubTypeOf(code), 1);
            goods.num = num;
            list.push_back(goods);
        }
        ZuPlayerInfo::Get().p_invenManager->Replace(list);
    }
    static LabGoods Lab(std::int64_t labNum, LabType type, const std::string& background,
                        const std::vector<std::int64_t>& components = {}) {
        LabGoods lab;
        // The signed-in player's, as the server's records are: a save naming
        // another user is refused.
        if (const auto& user = ZuPlayerInfo::Get().p_user()) lab.userNum = user->userNum;
        lab.labNum = labNum;
        lab.labType = type;
        lab.bgSubType = background;
        for (const std::int64_t num : components) {
            InvenGoods goods;
            goods.num = num;
            lab.AddComponent(&goods);
        }
        return lab;
    }
    void Labs(std::vector<LabGoods> labs) { ZuPlayerInfo::Get().p_invenManager->UpdateLabList(std::move(labs)); }
    void AttachAvatarRoom() {
        model().SetAvatarRoom({pf::Ref<pf::SceneObject>(backward), pf::Ref<pf::SceneObject>(forward), {}});
    }

    ZuFurnitureManager& model() { return *ZuFurnitureManager::Current(); }
    const FurnitureType* row(std::int32_t code) { return GameDB::product()->FindFurniture(SubTypeOf(code)); }
    void Place(std::int64_t labNum, std::int32_t code, LabType type = LabType::AVATAR) {
        model().AddFurniture(type, labNum, row(code));
    }
    // The placed codes of a lab, in the model's order, with their depths.
    std::vector<std::pair<std::int32_t, int>> Depths(std::int64_t labNum) {
        std::vector<std::pair<std::int32_t, int>> out;
        for (const auto& entry : model().usingFurnitureList)
            if (entry->p_labNum == labNum && entry->p_furnitureType)
                out.emplace_back(entry->p_furnitureType->p_code(), entry->instance->GetDepth());
        return out;
    }
    std::vector<std::int32_t> Placed(std::int64_t labNum) {
        std::vector<std::int32_t> out;
        for (const auto& [code, depth] : Depths(labNum)) out.push_back(code);
        return out;
    }
    const ZuFurnitureInfo* Entry(std::int64_t labNum, std::int32_t code) {
        for (const auto& entry : model().usingFurnitureList)
            if (entry->p_labNum == labNum && entry->p_furnitureType && entry->p_furnitureType->p_code() == code)
                return entry.get();
        return nullptr;
    }
    pf::SceneObject* ParentOf(const ZuFurnitureInfo* entry) {
        pf::Transform* parent = entry->instance->GetTransfrom()->parent();
        return parent ? parent->gameObject() : nullptr;
    }

    dw::test::LogLines log;
    std::map<std::string, std::string> xml;
    std::map<std::string, std::pair<int, int>> sizes;
    std::map<std::string, pf::Texture2D*> textures;
    FakeLobbyOverlay* overlay = nullptr;
    pf::SceneObject* backward = nullptr;
    pf::SceneObject* forward = nullptr;
};

using FurnitureFixture = FurnitureFixtureOn<EngineTest>;

} // namespace furniture_test
