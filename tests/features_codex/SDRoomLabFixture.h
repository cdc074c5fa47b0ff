/*
 * Gives the lab panel tests a signed-in player whose state exists twice, in the local inventory
 * and on the development server, plus doubles for the lobby overlay, the message box and the
 * furniture model. SetUp fills the tables, signs in, sets the inventory, saves the avatar lab and
 * only then creates the lobby's objects. A test enters the room with EnterRoom, or builds it bare
 * with MakeRoom, finds the panels through the lookup helpers, and compares Inven with ServerLab.
 * Replies arrive only while the engine is stepped, so the request helpers wait in StepUntil.
 */
#pragma once
// The avatar room with its lab panels for a signed-in player of the
// development server: the codex registered, the avatar and product tables
// (the client's product sample, avatars Cat 1, Fox 2, Owl 3, Bear 4, Deer 5),
// the avatar bonus table the test writes, a recording message box, a lobby
// overlay whose matchmaking can be set waiting, and a furniture model that
// notes each lab whose furniture is saved.
//
// The server's lab sample numbers Cat 301, Fox 302 and Bed 305; set-up saves
// lab 2 (avatar) as Cat, Fox and Bed, beside lab 3 (production); the
// inventory is set locally with those numbers and Owl 401, Bear 402, Deer 403.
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
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_DropDownUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabInfoUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_Popup.h"
#include "net/api/InvenApi.h"
#include "platform/ui/Label.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace sdroom_test {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabProduction;
using Duskwarden::Model::LabType;

// The same numbers are used in the local inventory and in the labs sent to the server, so both
// sides can be compared by number alone.
constexpr std::int64_t kCat = 301, kFox = 302, kBed = 305, kOwl = 401, kBear = 402, kDeer = 403;
constexpr std::int64_t kAvatarLab = 2, kProductionLab = 3;

// The lobby overlay as the room's panels see it: matchmaking, waiting or not.
class FakeLobbyOverlay : public pf::ScriptBehaviour,
                         public dw::IUIGlobal,
                         public dw::ILobbyGlobalUI,
                         public dw::IMatchingUI {
public:
    // One object plays all the roles, so the flag a test sets on overlay is the one a panel reads
    // through the matching interface.
    dw::IMatchingUI* p_matchingUI() override { return this; }
    // A question asked without the popup is answered but not counted: while waiting,
    // IsWaiting(true) raises blockingMessages by one and IsWaiting(false) leaves it alone. No
    // message is really shown.
    bool IsWaiting(bool isShowPopup) override {
        if (waiting && isShowPopup) ++blockingMessages;
        return waiting;
    }
    void CancelMatch() override { waiting = false; }
    bool waiting = false;
    int blockingMessages = 0;
};

// The furniture model as the drop-down reaches it.
class NotedFurniture : public dw::IFurnitureManager, public SDRoomFurniture {
public:
    // Does nothing, so entering the room with this model draws no furniture.
    void InitAvatarRoomFurniture(std::int64_t) override {}
    void ClearAvatarRoomFurniture() override {}
    // Notes the lab and sends nothing. Numbers stay in call order with repeats kept, so a test can
    // tell one save from two.
    void Commit(std::int64_t labNum) override { committed.push_back(labNum); }
    std::vector<std::int64_t> committed;
};

// The number is set afterwards because the constructor does not take it; labs refer to goods by
// this number.
inline InvenGoods Owned(GoodsType type, const std::string& subType, std::int64_t num) {
    InvenGoods goods(type, subType, 1);
    goods.num = num;
    return goods;
}

// Components carry only their number, not their type or sub type. The user number and the
// background are left at their defaults, which is enough for a local lab; SaveServerLab fills both
// in before sending one.
inline LabGoods Lab(std::int64_t labNum, LabType type, const std::vector<std::int64_t>& components = {}) {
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

class SDRoomLabFixture : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the sign-in, the requests and the stepping used below
        // are built on it.
        RestSessionTest::SetUp();
        RegisterFeaturesCodex();
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadTextAsset = [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "AvatarTypeData.xml") return std::nullopt;
            // The codes matter to the tests: they end up in text keys, such as Deer's 5 in
            // GoodsName/AVATAR/00005, and in the names of character slots.
            const std::string xml =
                "<AvatarTypeData>"
                "<AvatarType_Cat AvatarType=\"Cat\" Code=\"1\" Texture=\"Avatar_Cat\"/>"
                "<AvatarType_Fox AvatarType=\"Fox\" Code=\"2\" Texture=\"Avatar_Fox\"/>"
                "<AvatarType_Owl AvatarType=\"Owl\" Code=\"3\" Texture=\"Avatar_Owl\"/>"
                "<AvatarType_Bear AvatarType=\"Bear\" Code=\"4\" Texture=\"Avatar_Bear\"/>"
                "<AvatarType_Deer AvatarType=\"Deer\" Code=\"5\" Texture=\"Avatar_Deer\"/>"
                "</AvatarTypeData>";
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        };
        resources.loadTemplateAsset = [](const std::string& name) { return pf::Resources::Load<pf::Template>(name); };
        resources.loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            pf::Template* source = pf::Resources::Load<pf::Template>(name);
            // An unknown template name gives null rather than an empty object.
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        GameDB::set_product(std::make_shared<ProductDB>(
            pf::FromJson<ProductDB::Model>(dwtest::ReadContentFile("metaData/product.json"))));
        // The avatars have different bonuses so that their rows can be told apart by icon. Fox's
        // repeated line gives it two entries of the same kind.
        Bonuses({{"Cat", "BATTLE_ASSET_BONUS", "GOLD_BOOSTER"},
                 {"Fox", "DAILY_SUPPLY_BONUS", "ALL_BASIC_BOX"},
                 {"Fox", "DAILY_SUPPLY_BONUS", "ALL_BASIC_BOX"},
                 {"Owl", "BATTLE_ASSET_BONUS", "VORNPOINT_BOOSTER"},
                 {"Bear", "BATTLE_ASSET_BONUS", "CHARACTER_EXP_BOOSTER"},
                 {"Deer", "DAILY_SUPPLY_BONUS", "RARE_BOX"}});

        // Signing in has to come before SaveServerLab, which writes the signed-in user's number
        // into the lab.
        SignInFreshUser();
        ZuPlayerInfo::Get().p_furnitureManager = furniture;
        Inventory();
        SaveServerLab(kAvatarLab, {kCat, kFox, kBed});

        // The lobby overlay is there only in the lobby scene.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        // A frame of zero length runs after the load without moving the clock. The message box and
        // the overlay are created after it, so they are made with the lobby scene already loaded.
        engine.Step(0.f);
        ZuUIManager& ui = ZuUIManager::Instance();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
        overlay = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<FakeLobbyOverlay>();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
    }
    void TearDown() override {
        // The tables are static; clearing them keeps this test's avatars and bonuses out of the
        // next one.
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    struct Bonus {
        std::string avatar, kind, subType;
    };
    // The avatar bonus table: one goods entry per line, grouped by avatar.
    static void Bonuses(const std::vector<Bonus>& lines) {
        // Keeps the avatars in the order they first appear, because the map beside it sorts its
        // keys.
        std::vector<std::string> avatars;
        std::map<std::string, std::map<std::string, std::string>> goods; // avatar -> kind -> entries
        for (const Bonus& line : lines) {
            if (!goods.count(line.avatar)) avatars.push_back(line.avatar);
            // Indexing creates an empty string on first use, which is how the next line knows
            // whether a comma is needed. Fox's two lines become two equal objects,
            // {"c":"1-ALL_BASIC_BOX","a":1}, joined by one comma in a single array.
            std::string& entries = goods[line.avatar][line.kind];
            entries += (entries.empty() ? "" : ",") + std::string("{\"c\":\"1-") + line.subType + "\",\"a\":1}";
        }
        AvatarBonusDB::Model model;
        model.avatarBonus.emplace();
        for (const std::string& avatar : avatars) {
            std::string kinds;
            // Kinds come out in alphabetical order whatever the order of the lines, so
            // BATTLE_ASSET_BONUS is written before DAILY_SUPPLY_BONUS.
            for (const auto& [kind, entries] : goods[avatar])
                kinds += (kinds.empty() ? "" : ",") + std::string("\"") + kind + "\":[" + entries + "]";
            // The JSON is put together as plain text without escaping, so names passed in must not
            // contain quotes or backslashes.
            model.avatarBonus->push_back(pf::JsonValue::Parse("{\"pid\":\"avatar_" + avatar + "\",\"avt\":\"" + avatar +
                                                              "\",\"bgl\":{" + kinds + "}}"));
        }
        // Replaces the whole table: an avatar the new lines do not mention has no row afterwards.
        // Tests that want other bonuses call this again before they open the panel.
        GameDB::set_avatarBonus(std::make_shared<AvatarBonusDB>(std::move(model)));
    }

    static void Inventory() {
        // The order counts, because the tests expect the free avatars to be listed as Owl, Bear,
        // Deer.
        ZuPlayerInfo::Get().p_invenManager->Replace(std::vector<InvenGoods>{
            Owned(GoodsType::AVATAR, "Cat", kCat), Owned(GoodsType::AVATAR, "Fox", kFox),
            Owned(GoodsType::FURNITURE, "Bed_01", kBed), Owned(GoodsType::AVATAR, "Owl", kOwl),
            Owned(GoodsType::AVATAR, "Bear", kBear), Owned(GoodsType::AVATAR, "Deer", kDeer)});
    }
    static ZuInvenManager& Inven() { return *ZuPlayerInfo::Get().p_invenManager; }
    // The avatar lab as the tests start from, whatever else the sample places in it.
    void SaveServerLab(std::int64_t labNum, const std::vector<std::int64_t>& components) {
        // The lab is sent as an avatar lab whatever labNum is given. The whole lab goes out in one
        // record, so components must name all that should be in it afterwards, furniture included.
        LabGoods lab = Lab(labNum, LabType::AVATAR, components);
        lab.userNum = ZuPlayerInfo::Get().p_user() ? ZuPlayerInfo::Get().p_user()->userNum : 0;
        lab.bgSubType = "Room_Default";
        bool saved = false;
        RequestDelegate::request<InvenApi::InvenResult>(
            InvenApi::SaveLab(lab),
            [&](std::optional<RequestDelegateError> error, std::optional<InvenApi::InvenResult>) {
                // An error is reported here, but saved is set either way, so a refusal ends the
                // wait at once instead of running into the time limit.
                EXPECT_FALSE(error.has_value());
                saved = true;
            });
        ASSERT_TRUE(StepUntil([&] { return saved; }));
    }

    // The room made and known to the UI manager, without entering it.
    ZuUIL_SDRoom* MakeRoom() {
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>(ZuUIL_SDRoom::TEMPLATE_NAME));
        auto* room = object->GetComponent<ZuUIL_SDRoom>();
        ZuUIManager::Instance().RegisterSceneUI(ZuE_UI_SCENE::L_SDRoom, room);
        return room;
    }
    // The room entered as the lobby enters it, once its labs are shown.
    ZuUIL_SDRoom* EnterRoom() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SDRoom, ZuE_UI_PART::None);
        ZuUIL_SDRoom* room = ZuUIManager::Instance().p_sdRoom();
        EXPECT_NE(room, nullptr);
        // The expectation above does not stop the function, so null is returned here and the
        // caller has to assert on it. If the wait below fails, the failure is recorded and the
        // room is still returned.
        if (!room) return nullptr;
        EXPECT_TRUE(StepUntil([room] { return room->p_SelectedLabNum() == kAvatarLab; }));
        return room;
    }

    ZuUIL_SDRoom* Room() const { return ZuUIManager::Instance().p_sdRoom(); }
    // Room is not checked here or in LabInfo, so a room must have been made or entered first. The
    // search includes inactive children, as the tests also look up panels while they are hidden.
    ZuUIL_SDRoomDropDownUI* DropDown() const {
        return Room()->gameObject()->GetComponentInChildren<ZuUIL_SDRoomDropDownUI>(true);
    }
    ZuUIL_SDRoom_LabInfoUI* LabInfo() const {
        return Room()->gameObject()->GetComponentInChildren<ZuUIL_SDRoom_LabInfoUI>(true);
    }
    static ZuUIL_SDRoomPopup* MessagePopup() { return ZuUIPopupManager::Instance().p_sdRoom(); }
    static ZuUIL_SDRoomSimplePurchasePopup* PurchasePopup() { return ZuUIPopupManager::Instance().p_sdRoomPurchase(); }
    // On the popup manager's showing stack and not closing.
    template <class Popup>
    static bool PopupShown() {
        ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
        // A popup that has begun to close can still be on the stack, so it is passed over;
        // otherwise one just dismissed would count as shown.
        for (int i = 0; i < popups.ActiveCount(); ++i)
            if (auto* popup = dynamic_cast<Popup*>(popups.ActiveAt(i)); popup && !popup->p_isClosing()) return true;
        return false;
    }
    // Tests the whole chain of parents, so a panel that is active itself but sits under a hidden
    // one does not count. Null gives false.
    static bool Shows(const pf::Component* component) {
        return component && component->gameObject()->ActiveInHierarchy();
    }
    static std::string TextOf(pf::Component* under, const char* path);
    // A few frames of the manual clock, for fades and end-of-frame layouts.
    void Frames(int count = 5) {
        // The default comes to 5 x 0.1 = 0.5 seconds.
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }

    // The lab as the server holds it now.
    pf::JsonValue ServerLab(std::int64_t labNum) {
        // Empty until the reply arrives, which is what the wait tests. A failed request is stored
        // as an empty object, so the wait ends then too, and Components reads the result as a lab
        // with nothing in it.
        std::optional<pf::JsonValue> found;
        RequestDelegate::request<InvenApi::LabInfo>(
            InvenApi::GetLab(labNum), [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabInfo> info) {
                found = pf::JsonValue::Parse(info ? pf::ToJson(info->labInfo) : std::string("{}"));
            });
        EXPECT_TRUE(StepUntil([&] { return found.has_value(); }));
        return found.value_or(pf::JsonValue::Parse("{}"));
    }
    // Returns the numbers in the server's order, avatars and furniture together. A lab whose igl
    // is not an array gives an empty list.
    static std::vector<std::int64_t> Components(const pf::JsonValue& lab) {
        std::vector<std::int64_t> out;
        const pf::JsonValue& list = lab.Get("igl");
        for (std::size_t i = 0; list.IsArray() && i < list.Size(); ++i) out.push_back(list.At(i).AsInt64());
        return out;
    }

    // Made anew with each test, so committed starts empty. SetUp also hands it to the player info,
    // and both then refer to the same object.
    std::shared_ptr<NotedFurniture> furniture = std::make_shared<NotedFurniture>();
    dwtest::RecordingMessageBox* box = nullptr;
    FakeLobbyOverlay* overlay = nullptr;
    dw::test::LogLines lines;
};

inline std::string SDRoomLabFixture::TextOf(pf::Component* under, const char* path) {
    pf::Transform* found = under->transform()->Find(path);
    const auto* label = found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    return label ? label->Text() : std::string("<none>");
}

} // namespace sdroom_test
