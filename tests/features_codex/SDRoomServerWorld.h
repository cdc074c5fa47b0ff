#pragma once
// The avatar room against the development server (devserver/routes/inven.py
// and the lab sample content/labs/labs.json): a fresh user signed in, its
// owned goods and labs read, the lobby scene with the UI and the codex's
// screens registered, a plain lobby screen to go back to, the shipped
// cosmetic and character tables and texts, a recording message box and a
// loading overlay, and the log's lines kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "net/api/InvenApi.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Panel.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIScene.h"

namespace sdtest {

// A loading overlay that only says whether it is shown.
class SDRoomServerWorld : public dwtest::RestSessionTest {
protected:
    using LabGoods = Duskwarden::Model::LabGoods;
    using GoodsType = Duskwarden::Model::GoodsType;

    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = dwtest::ReadBundleFile("lobby_common/tables/" + name);
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        RegisterUi();
        RegisterFeaturesCodex();
        pf::RegisterTemplate(
            "UIL_Lobby",
            [](pf::SceneObject& root) {
                root.AddComponent<pf::ui::Panel>();
                root.AddComponent<ZuUIScene>();
            },
            pf::TemplateRoot::UI);
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<dwtest::LoadingStandIn>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
        LoadShippedTexts();
        SignInFreshUser();
        LoadOwnedGoodsAndLabs();
        MarkRequests();
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        GameDB::Clear();
        LocalizationDB::localData.clear();
        RestSessionTest::TearDown();
    }
    static void LoadShippedTexts() {
        LocalizationDB::localData.clear();
        std::istringstream rows(dwtest::ReadBundleFile("gametext/GameText.strings.bytes"));
        const std::string separator = "\xE2\x94\x83";
        for (std::string row; std::getline(rows, row);) {
            const std::size_t key = row.find(separator);
            if (key == std::string::npos) continue;
            const std::size_t from = key + separator.size();
            LocalizationDB::localData[row.substr(0, key)] = row.substr(from, row.find(separator, from) - from);
        }
    }
    // The owned goods and labs as the lobby would have read them.
    void LoadOwnedGoodsAndLabs() {
        bool goods = false;
        InvenApi::RequestInven([&](const InvenApi::InvenResult&) { goods = true; });
        ASSERT_TRUE(StepUntil([&] { return goods; }));
        std::optional<InvenApi::LabResult> labs;
        RequestDelegate::request<InvenApi::LabResult>(
            InvenApi::LoadLabAll(userNum),
            [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabResult> r) { labs = r; });
        ASSERT_TRUE(StepUntil([&] { return labs.has_value(); }));
        Inven().UpdateLabList(labs->labList);
        Inven().UpdateLabProductionList(labs->labProductList);
    }
    // The lab as the server keeps it now.
    LabGoods ServerLab(std::int64_t labNum) {
        std::optional<InvenApi::LabInfo> info;
        RequestDelegate::request<InvenApi::LabInfo>(
            InvenApi::GetLab(labNum),
            [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabInfo> r) { info = r; });
        EXPECT_TRUE(StepUntil([&] { return info.has_value(); }));
        return info ? info->labInfo : LabGoods{};
    }
    // The avatar sub types placed in a lab record, in its order.
    std::vector<std::string> AvatarsOf(const LabGoods& lab) {
        std::vector<std::string> out;
        for (const auto& goods : lab.GetComponents(GoodsType::AVATAR)) out.push_back(goods.subType());
        return out;
    }
    // The next request of that lab path fails with the code.
    void FailNext(const std::string& path, int code = 9999) {
        dwtest::DevControl(*server, "/_dev/inven/labfail",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "path": ")" + path +
                               R"(", "code": )" + std::to_string(code) + "}");
    }
    // Enters the room and waits for the first avatar lab (2 in the sample).
    ZuUIL_SDRoom* EnterRoom() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SDRoom, ZuE_UI_PART::None);
        ZuUIL_SDRoom* room = ZuUIManager::Instance().p_sdRoom();
        EXPECT_NE(room, nullptr);
        if (room) {
            EXPECT_TRUE(StepUntil([&] { return room->p_SelectedLabNum() == 2; }));
        }
        return room;
    }
    bool Answered() {
        return StepUntil([&] { return !loading->showing; });
    }
    bool Logged(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    static ZuInvenManager& Inven() { return *ZuPlayerInfo::Get().p_invenManager; }
    static const AvatarType& Avatar(const std::string& subType) { return *GameDB::product()->FindAvatar(subType); }

    pf::SceneObject* global = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
    std::vector<std::string> lines;
};

} // namespace sdtest
