#pragma once
// A signed-in player with the codex registered, an avatar catalogue and an
// avatar bonus table the test writes, owned avatar goods, labs, and the
// lines logged. On the development server the player's labs are the
// server's; the avatar room is built with its production display, reward
// panel, a production panel and a stand-in lab info panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/SignatureDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionHUDUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace production_test {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;

// The lab info panel as the room sees it: it only counts.
class FakeLabInfo : public pf::ScriptBehaviour, public SDRoomLabInfoPanel {
public:
    void Init() override {}
    void Show(LabType) override {
        shown = true;
        ++shows;
    }
    void Hide() override {
        shown = false;
        ++hides;
    }
    bool IsShown() const override { return shown; }
    bool OnBack() override { return false; }
    void UpdateTable(LabType) override {}
    bool shown = false;
    int shows = 0;
    int hides = 0;
};

// One avatar of the test's catalogue with its bonus goods by kind.
struct Avatar {
    std::string type;
    std::int32_t code = 0;
    std::map<std::string, std::vector<std::string>> bonuses; // kind name -> goods codes
};

// Base: a test with an engine of its own, or a suite against the
// development server whose SetUp signs a player in.
template <class Base>
class ProductionFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        savedCulture = &pf::Culture::Current();
        pf::Culture::SetCurrent(pf::Culture::EnUS());
        RegisterData();
        RegisterFeaturesCodex();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = xml.find(name);
            if (found == xml.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
        if (!ZuPlayerInfo::Get().p_invenManager) {
            ZuPlayerInfo::User user;
            user.nickname = "Vela";
            ZuPlayerInfo::Get().Initialize(UserApi::UserIdentity{}, user);
        }
    }
    void TearDown() override {
        pf::Culture::SetCurrent(*savedCulture);
        dwtest::CoreRoles().Resources().loadTextAsset = {};
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        Base::TearDown();
    }

    // The avatar catalogue and the bonus table of these avatars, and a
    // signature table of two DNA kinds.
    void Tables(const std::vector<Avatar>& avatars) {
        std::string catalogue = "<AvatarTypeData>";
        std::vector<pf::JsonValue> rows;
        for (const Avatar& avatar : avatars) {
            catalogue += "<AvatarType_" + avatar.type + " AvatarType=\"" + avatar.type + "\" Code=\"" +
                         std::to_string(avatar.code) + "\" Texture=\"T\" X=\"0\" Y=\"0\"/>";
            std::string kinds;
            for (const auto& [kind, codes] : avatar.bonuses) {
                std::string list;
                for (const std::string& code : codes) list += (list.empty() ? "" : ",") + ("{\"c\":\"" + code + "\",\"a\":1}");
                kinds += (kinds.empty() ? "" : ",") + ("\"" + kind + "\":[" + list + "]");
            }
            rows.push_back(pf::JsonValue::Parse("{\"pid\":\"p_" + avatar.type + "\",\"avt\":\"" + avatar.type +
                                                "\",\"bgl\":{" + kinds + "}}"));
        }
        xml["AvatarTypeData.xml"] = catalogue + "</AvatarTypeData>";
        GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
        AvatarBonusDB::Model bonusModel;
        bonusModel.avatarBonus = rows;
        GameDB::set_avatarBonus(std::make_shared<AvatarBonusDB>(bonusModel));
        SignatureDB::Model signatures;
        signatures.signatureList =
            pf::FromJson<std::vector<SignatureData>>(R"([{"cod":1,"cc":1,"att":101,"gs":"Zividu-A_GROWTH"},
                                                         {"cod":2,"cc":2,"att":201,"gs":"Rurad-B_GROWTH"}])");
        GameDB::set_signature(std::make_shared<SignatureDB>(signatures));
        log.Clear(); // the catalogues the test does not write
    }
    static InvenGoods Owned(const std::string& type, std::int64_t num) {
        InvenGoods goods(GoodsType::AVATAR, type, 1);
        goods.num = num;
        return goods;
    }
    static LabGoods Lab(std::int64_t labNum, LabType type, const std::vector<std::int64_t>& components = {}) {
        LabGoods lab;
        lab.labNum = labNum;
        lab.labType = type;
        for (const std::int64_t num : components) {
            InvenGoods goods;
            goods.num = num;
            lab.AddComponent(&goods);
        }
        return lab;
    }
    static ZuInvenManager& Inven() { return *ZuPlayerInfo::Get().p_invenManager; }

    dw::test::LogLines log;
    std::map<std::string, std::string> xml;
    const pf::Culture* savedCulture = nullptr;
};

class EngineTest : public ::testing::Test {
protected:
    pf::Engine engine;
};

} // namespace production_test
