/*
 * Drives a developer popup whose buttons and combo boxes edit the player's account through server
 * requests and purchases. Opening it loads the skins and characters that the buying buttons later
 * compare with the product table. A click sends a request, and its reply is written into the
 * shared player info before the goods, quests or message box are refreshed. The purchases run one
 * after another in a coroutine, since each has to be answered before the next is sent. Replies may
 * arrive after the popup is gone, so callbacks that touch it hold a reference and test it first.
 */
#include "settings/debug/ZuUIL_AdminPopup.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/app/OvikAsync.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuGameConfig.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "data/tables/ProductDB.h"
#include "net/api/ApiConstants.h"
#include "net/api/CharacterApi.h"
#include "net/api/InvenApi.h"
#include "net/api/NetTournament.h"
#include "net/api/RequestDelegate.h"
#include "net/api/TournamentApi.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "settings/debug/SettingsAdminLobby.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIComboBox.h"

PF_JSON_FIELDS(ZuUIL_AdminPopup::OnClickAdminResult, user);
PF_JSON_FIELDS(ZuUIL_AdminPopup::OnClickAdminLeagueResult, user, battleRecord);
PF_JSON_FIELDS(ZuUIL_AdminPopup::OnClickAdminHideLeagueResult, battleRecord);
PF_JSON_FIELDS(ZuUIL_AdminPopup::OnClickAdminGradeResult, character);

namespace {

using namespace Duskwarden::Model;
using Tolvane::Http::HttpRequestFactory;

// The role is looked up at the time of use and may be null, so callers test the result before
// calling it.
dw::SettingsAdminLobby* AdminLobby() { return dw::RoleOf<dw::SettingsAdminLobby>(); }

// Without a message box nothing is shown and the handler is dropped, so work placed in a handler
// depends on the box being there.
void AdminBox(const std::string& text, Callback_MESSAGE_BOX handler = nullptr) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(text, "", ZuE_MESSAGE_BOX_TYPE::OK, std::move(handler));
}

void AdminLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(show, ZuUIL_AdminPopup::LOADING_CLOSE_TIME);
}

// Gives 0 when no user is loaded; the number goes straight into request addresses.
std::int64_t AdminUserNum() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    return user ? user->userNum : 0;
}

int EnteredClass() {
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    return entered ? entered->characterClass : 0;
}

// A failed request is logged with its message and changes nothing.
bool AdminFailed(const char* where, const std::optional<RequestDelegateError>& error, bool hasResult) {
    // Both conditions are needed: a reply can lack an error and still carry no result. Callers
    // dereference the optional right after a false answer, so false has to mean that a result is
    // there.
    if (!error && hasResult) return false;
    ZuLogger::LogError(std::string(where) + " " + (error ? error->message : std::string("no result")));
    return true;
}

// T appears in no parameter, so callers name it and the compiler deduces the handler type. The
// handler is not run on failure; requests that must lower the loading overlay either way therefore
// use RequestDelegate directly.
template <class T, class OnResult>
void AdminRequest(const char* where, std::shared_ptr<Tolvane::Http::HttpRequest> request, OnResult onResult) {
    RequestDelegate::request<T>(std::move(request),
                                [where, onResult = std::move(onResult)](std::optional<RequestDelegateError> error,
                                                                        std::optional<T> result) {
                                    if (AdminFailed(where, error, result.has_value())) return;
                                    onResult(*result);
                                });
}

// The text becomes the last part of the path: for user 42 and "hideLeague" the address ends in
// /users/42/edit/hideLeague. The same route takes words and numbers.
std::shared_ptr<Tolvane::Http::HttpRequest> EditRequest(const std::string& what) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/edit/{1}", AdminUserNum(), what));
}

void ReplaceUser(const User& user) { ZuPlayerInfo::Get().UpdateUserData(user); }

void RefreshGoods() {
    if (auto* lobby = AdminLobby()) lobby->RefreshLobbyGoods();
}

// The follow-up runs only once the quest request reports success, so a confirmation passed here
// also tells that the quests were reloaded. Without the lobby role it is not run at all.
void RequestQuestThen(std::function<void()> then) {
    auto* lobby = AdminLobby();
    if (!lobby) return;
    lobby->RequestQuest([then = std::move(then)](bool success) {
        if (success && then) then();
    });
}

pf::SceneObject* AdminChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// These names tie the template to the code: _OnCreate looks the buttons up by the same strings, so
// a rename has to be made in both places, including the "Rest" spellings. The combo box names
// below follow the same rule.
const char* const kAdminButtons[] = {
    "Btn_LeagueFox", "Btn_LeagueWolf", "Btn_LeagueLion", "Btn_LeagueReset", "Btn_Currency", "Btn_ResetCurrency",
    "Btn_Skins", "Btn_Characters", "Btn_Gacha", "Btn_EnterRevival", "Btn_EnterDead", "Btn_HideLeague",
    "Btn_RestTournament", "Btn_RestTutorial", "Btn_UserInit", "Btn_Reconnect", "Btn_RemoveUserNumber", "Btn_Close",
};

} // namespace

// --- the template ---

void ZuUIL_AdminPopup::BuildTemplate(pf::SceneObject& root) {
    for (const char* name : kAdminButtons) AdminChild(root, name);
    ZuUIComboBox::BuildTemplate(root, "Combo_League", -200, 200, 240, 8, 40);
    ZuUIComboBox::BuildTemplate(root, "Combo_Grade", 200, 200, 240, 5, 40);
    root.AddComponent<ZuUIL_AdminPopup>();
}

// --- creation and opening ---

void ZuUIL_AdminPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    SetCloseButton("Btn_Close");
    pf::Ref<ZuUIL_AdminPopup> me(this);
    // Pairs button names with parameterless handlers, so a new plain button needs a row here and a
    // name in kAdminButtons. The league buttons have their own table because their handler takes
    // an argument.
    const std::pair<const char*, void (ZuUIL_AdminPopup::*)()> plain[] = {
        {"Btn_LeagueReset", &ZuUIL_AdminPopup::OnClickLeagueReset},
        {"Btn_Currency", &ZuUIL_AdminPopup::OnClickCurrency},
        {"Btn_ResetCurrency", &ZuUIL_AdminPopup::OnClickResetCurrency},
        {"Btn_Skins", &ZuUIL_AdminPopup::OnClickSkins},
        {"Btn_Characters", &ZuUIL_AdminPopup::OnClickCharacters},
        {"Btn_Gacha", &ZuUIL_AdminPopup::OnClickGacha},
        {"Btn_EnterRevival", &ZuUIL_AdminPopup::OnClickEnterRevival},
        {"Btn_EnterDead", &ZuUIL_AdminPopup::OnClickEnterDead},
        {"Btn_HideLeague", &ZuUIL_AdminPopup::OnClickHideLeague},
        {"Btn_RestTournament", &ZuUIL_AdminPopup::OnClickResetTournament},
        {"Btn_RestTutorial", &ZuUIL_AdminPopup::OnClickResetTutorial},
        {"Btn_UserInit", &ZuUIL_AdminPopup::OnClickUserInit},
        {"Btn_Reconnect", &ZuUIL_AdminPopup::OnClickReconnect},
        {"Btn_RemoveUserNumber", &ZuUIL_AdminPopup::OnClickRemoveUserNumber},
    };
    // The lambda copies the member pointer out of the pair, since the array ends with this
    // function while clicks come later.
    for (const auto& [name, method] : plain)
        ZuUIButton::EventClick(self, name, [me, method = method] {
            if (me) (me.Get()->*method)();
        });
    const std::pair<const char*, League> quick[] = {
        {"Btn_LeagueFox", League::FOX1}, {"Btn_LeagueWolf", League::WOLF1}, {"Btn_LeagueLion", League::LION1}};
    for (const auto& [name, league] : quick)
        ZuUIButton::EventClick(self, name, [me, league = league] {
            if (me) me->OnClickLeague(league);
        });
    _comboLeague = pf::Ref<ZuUIComboBox>(ZuUIComponent::FindComponent<ZuUIComboBox>(self->transform(), "Combo_League", true));
    _comboGrade = pf::Ref<ZuUIComboBox>(ZuUIComponent::FindComponent<ZuUIComboBox>(self->transform(), "Combo_Grade", true));
    // Has to follow the two lookups above, because it fills just the combo boxes that were found.
    FillCombos();
}

void ZuUIL_AdminPopup::FillCombos() {
    pf::Ref<ZuUIL_AdminPopup> me(this);
    if (ZuUIComboBox* combo = _comboLeague.Get()) {
        std::vector<ZuUIComboBox::Entry> entries;
        for (League league : PfEnumTable(League{}).SortedValues())
            entries.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(
                dw::EnumObject::Make(league), LeagueExtension::GetLocalizationName(league)));
        // The box opens on the stored user's league, or on NONE while no user is loaded.
        const auto& user = ZuPlayerInfo::Get().p_user();
        combo->SetData(dw::EnumObject::Make(user ? user->league : League::NONE), entries,
                       [me](const dw::EnumRef& type) {
                           // The box hands back a general enum object; the value is used only if
                           // it converts to a League, and a null choice is ignored.
                           if (!me || !type) return;
                           if (auto league = type->As<League>()) me->OnChangeLeague(*league);
                       });
    }
    if (ZuUIComboBox* combo = _comboGrade.Get()) {
        std::vector<ZuUIComboBox::Entry> entries;
        for (CharacterGrade grade : PfEnumTable(CharacterGrade{}).SortedValues()) {
            // NONE is no grade that can be asked for, so it gets no row. The preselection below
            // likewise falls back to ONE_STAR, not NONE, when no character is entered.
            if (grade == CharacterGrade::NONE) continue;
            entries.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(
                dw::EnumObject::Make(grade), PfEnumTable(grade).ToString(grade)));
        }
        const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
        combo->SetData(dw::EnumObject::Make(entered ? entered->characterGrade : CharacterGrade::ONE_STAR), entries,
                       [me](const dw::EnumRef& type) {
                           if (!me || !type) return;
                           if (auto grade = type->As<CharacterGrade>()) me->OnChangeGrade(*grade);
                       });
    }
}

// Starts three loads together. Each task has to call done on all its paths, including failure and
// a popup that is already gone, as that call is how the parallel run learns that the task has
// ended.
void ZuUIL_AdminPopup::_SetData(const std::any&) {
    pf::Ref<ZuUIL_AdminPopup> me(this);
    auto skinsTask = [me](Callbcak_Bool done) {
        RequestDelegate::request<SkinsResult>(
            CharacterApi::skins(), [me, done](std::optional<RequestDelegateError> error, std::optional<SkinsResult> r) {
                if (AdminFailed("[ZuUIL_AdminPopup.skins]", error, r.has_value())) return done(false);
                const CharacterDB* table = GameDB::character();
                if (me) {
                    // The popup can be given data more than once, so the old list is emptied
                    // before the reply is added.
                    me->skins.clear();
                    // Default skins are left out here, which keeps them out of both the count and
                    // the purchases in OnClickSkins. Without a character table they cannot be told
                    // apart and all skins are kept.
                    for (const CharacterSkin& skin : r->skins)
                        if (!table || !table->IsDefaultSkin(skin.characterSkinType)) me->skins.push_back(skin);
                }
                done(true);
                // The tournament start belongs to the application, not the popup, so it is stored
                // even when the popup is gone.
                if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(r->tournamentStartDtm);
            });
    };
    auto charactersTask = [me](Callbcak_Bool done) {
        RequestDelegate::request<CharactersResult>(
            CharacterApi::Characters(),
            [me, done](std::optional<RequestDelegateError> error, std::optional<CharactersResult> r) {
                // Lowered before the failure test, so a failed reply does not leave the overlay
                // up.
                AdminLoading(false);
                if (AdminFailed("[ZuUIL_AdminPopup.Characters]", error, r.has_value())) return done(false);
                if (me) me->characters = r->characters;
                done(true);
            });
    };
    auto productTask = [](Callbcak_Bool done) {
        auto* lobby = AdminLobby();
        // Reports failure at once; returning without calling done would leave this task
        // unanswered.
        if (!lobby) return done(false);
        lobby->UpdateAllProduct([done](bool replied) { done(replied); });
    };
    OvikAsync::Parallel({skinsTask, charactersTask, productTask})
        ->OnSuccess([me] {
            if (me) me->_isCurrencyCall = false;
        })
        .Execute();
}

void ZuUIL_AdminPopup::_Close() {
    // The inventory is fetched again only if currency was charged while the popup was open. The
    // flag is cleared before the request, so a second close sends nothing. The reply is not used
    // here.
    if (!_isCurrencyCall) return;
    _isCurrencyCall = false;
    InvenApi::RequestInven([](const auto&) {});
}

// --- league and grade ---

void ZuUIL_AdminPopup::OnChangeLeague(League league) {
    const LeagueDB* table = GameDB::league();
    const LeagueData* row = table ? table->Find(league) : nullptr;
    if (!row) {
        ZuLogger::LogError("[ZuUIL_AdminPopup.OnChangeLeague] no league row for " + PfEnumTable(league).ToString(league));
        return;
    }
    // The server is asked for a league by points, not by name: a row with an upper limit of 1500
    // would be sent as "1500". This path passes false, so choosing in the combo box does not
    // refresh the lobby goods.
    RequestLeague(row->p_rankPointUpperLimit(), false);
}

// Takes the same route as the combo box but also refreshes the lobby goods once the reply is in.
void ZuUIL_AdminPopup::OnClickLeague(League league) {
    const LeagueDB* table = GameDB::league();
    const LeagueData* row = table ? table->Find(league) : nullptr;
    if (!row) {
        ZuLogger::LogError("[ZuUIL_AdminPopup.OnClickLeague] no league row for " + PfEnumTable(league).ToString(league));
        return;
    }
    RequestLeague(row->p_rankPointUpperLimit(), true);
}

void ZuUIL_AdminPopup::RequestLeague(std::int32_t upperLimit, bool refreshGoods) {
    pf::Ref<ZuUIL_AdminPopup> me(this);
    AdminRequest<OnClickAdminLeagueResult>("[ZuUIL_AdminPopup.League]", EditRequest(std::to_string(upperLimit)),
                                           [me, refreshGoods](const OnClickAdminLeagueResult& result) {
                                               if (me) me->OnLeagueResult(result, refreshGoods);
                                           });
}

void ZuUIL_AdminPopup::OnLeagueResult(const OnClickAdminLeagueResult& result, bool refreshGoods) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The battle record is stored ahead of the user, the same order as in OnClickHideLeague.
    player.p_carnivorousTenPlay = result.battleRecord.carnivBattle;
    ReplaceUser(result.user);
    if (refreshGoods) RefreshGoods();
    // Taken from the reply, not from the request, so the combo box and the message show the league
    // the server settled on. It is a copy because the quest callback may run after the reply
    // object has ended.
    const League league = result.user.league;
    if (_comboLeague) _comboLeague->SetSelectItem(dw::EnumObject::Make(league));
    RequestQuestThen([league] {
        AdminBox(pf::Format("{0}로 리그 변경 완료.", LeagueExtension::GetLocalizationName(league)));
    });
}

// The reply type carries a user and no battle record, so p_carnivorousTenPlay keeps its value
// here, unlike after a league change.
void ZuUIL_AdminPopup::OnClickLeagueReset() {
    pf::Ref<ZuUIL_AdminPopup> me(this);
    AdminRequest<OnClickAdminResult>(
        "[ZuUIL_AdminPopup.LeagueReset]", EditRequest("cancelUpgradeLeague"), [me](const OnClickAdminResult& result) {
            const auto& stored = ZuPlayerInfo::Get().p_user();
            if (me && me->_comboLeague && stored) me->_comboLeague->SetSelectItem(dw::EnumObject::Make(stored->league));
            ReplaceUser(result.user);
            RefreshGoods();
            RequestQuestThen([] { AdminBox("승급전초기화 완료."); });
        });
}

void ZuUIL_AdminPopup::OnChangeGrade(CharacterGrade grade) {
    // The grade goes out as its enum number, together with the entered character's class, which is
    // 0 when none is entered.
    AdminRequest<OnClickAdminGradeResult>(
        "[ZuUIL_AdminPopup.Grade]", CharacterApi::CharacterEdit(static_cast<int>(grade), EnteredClass()),
        [grade](const OnClickAdminGradeResult& result) {
            ZuPlayerInfo& player = ZuPlayerInfo::Get();
            if (!player.p_characters) return;
            // The changed character is accepted only if its class is already in the player's list.
            // Otherwise the handler ends without storing it and without a message.
            bool held = false;
            for (const Character& c : *player.p_characters)
                held = held || c.characterClass == result.character.characterClass;
            if (!held) return;
            player.ChangeCharacterData(result.character);
            AdminBox(pf::Format("{0}로 캐릭터 등급 변경 완료.", PfEnumTable(grade).ToString(grade)));
        });
}

// --- currencies ---

void ZuUIL_AdminPopup::OnClickCurrency() {
    pf::Ref<ZuUIL_AdminPopup> me(this);
    AdminRequest<OnClickAdminResult>("[ZuUIL_AdminPopup.Currency]", EditRequest("0"),
                                     [me](const OnClickAdminResult& result) {
                                         ReplaceUser(result.user);
                                         RefreshGoods();
                                         AdminBox("재화 충전 완료");
                                         // Tells _Close to fetch the inventory again. Set in the
                                         // reply, so a failed charge does not cause that extra
                                         // request.
                                         if (me) me->_isCurrencyCall = true;
                                     });
}

void ZuUIL_AdminPopup::OnClickResetCurrency() {
    // Only the user of this reply is used; the battle record that comes with the type is ignored.
    AdminRequest<OnClickAdminLeagueResult>("[ZuUIL_AdminPopup.ResetCurrency]",
                                           HttpRequestFactory::Delete(ApiConstants::Url("/users/assets")),
                                           [](const OnClickAdminLeagueResult& result) {
                                               ReplaceUser(result.user);
                                               RefreshGoods();
                                               AdminBox("재화 초기화 완료");
                                           });
}

// --- buying what is missing ---

namespace {

// One entry of a purchase run. A null product makes it a log-only entry, which is how counts are
// printed in order between the purchases.
struct AdminPurchaseStep {
    std::vector<std::string> logs; // logged before the step's product is looked at
    // Not owned: the product has to stay alive while the routine runs, which can take many frames.
    const Product* product = nullptr;
    std::string name;
};

// The steps and the text are taken by value, because a coroutine keeps its parameters in its own
// frame. References would point at locals of the click handler, which returns while the routine is
// still waiting.
pf::Routine AdminBuyAll(std::vector<AdminPurchaseStep> steps, std::string doneText) {
    auto* lobby = AdminLobby();
    for (const AdminPurchaseStep& step : steps) {
        for (const std::string& line : step.logs) ZuLogger::Log(line);
        if (!step.product || !lobby) continue;
        // Shared with the callback, because an answer may arrive after the wait has run out and
        // the routine has ended; a plain local would be gone by then.
        auto answered = std::make_shared<bool>(false);
        lobby->Purchase(*step.product, [answered](const auto&) { *answered = true; }, true);
        // Unscaled time keeps the limit working when the game's time scale is 0. The limit starts
        // anew for each product, so three purchases may take up to three times PURCHASE_WAIT.
        const float deadline = pf::Time::UnscaledTime() + ZuUIL_AdminPopup::PURCHASE_WAIT;
        while (!*answered && pf::Time::UnscaledTime() < deadline) co_await pf::NextFrame{};
        // The answer is called on success only, so a refused purchase also ends up here, after the
        // full wait. Leaving the coroutine skips the remaining steps and the completion message.
        if (!*answered) {
            ZuLogger::LogError(pf::Format("[어드민] no purchase answer within {0} s: {1}; the rest is not bought",
                                          ZuUIL_AdminPopup::PURCHASE_WAIT, step.name));
            co_return;
        }
    }
    AdminBox(doneText);
}

// Splits the characters for the two buying buttons: skins are bought for those that pass, and the
// others are what OnClickCharacters tries to buy.
bool OwnedOutright(const Character& c) {
    return c.characterPurchaseType == CharacterPurchaseType::FREE ||
           c.characterPurchaseType == CharacterPurchaseType::PURCHASED;
}

std::string AdminCharacterName(int characterClass) {
    const CharacterDB* table = GameDB::character();
    // Without the table the class number stands in for the name, so log lines can still be matched
    // to a character.
    return table ? table->GetCharacterName(characterClass) : std::to_string(characterClass);
}

} // namespace

void ZuUIL_AdminPopup::OnClickSkins() {
    // These pointers lead into the popup's own lists and are used only while the steps are built.
    // The routine gets strings and product pointers, so a later reload of the lists does not
    // disturb it.
    std::vector<const Character*> owners;
    for (const Character& c : characters)
        if (OwnedOutright(c)) owners.push_back(&c);
    if (owners.empty()) return;
    const ProductDB* products = GameDB::product();
    std::vector<AdminPurchaseStep> steps;
    // Log-only entry ahead of the rest. With two owners, one missing a single skin and one missing
    // none, the run has four steps: this total, the two owner lines and one purchase.
    steps.push_back({{pf::Format("[어드민] 총 스킨 개수 : {0}", skins.size())}, nullptr, ""});
    for (const Character* owner : owners) {
        std::vector<const CharacterSkin*> missing;
        for (const CharacterSkin& skin : skins)
            if (skin.IsSameChracter(owner->characterClass) && !skin.owned) missing.push_back(&skin);
        steps.push_back({{pf::Format("[어드민] : {0}  / 미보유 스킨 개수 = {1}", AdminCharacterName(owner->characterClass),
                                     missing.size())},
                         nullptr, ""});
        for (const CharacterSkin* skin : missing) {
            const std::string name = LocalizationDB::CharacterSkinName(skin->characterSkinType);
            // A skin without a product still gets its step: its name is logged and the purchase is
            // skipped.
            steps.push_back({{pf::Format("[어드민] : 구매스킨 {0}", name)},
                             products ? products->FindCharacterSkin(skin->characterSkinType) : nullptr, name});
        }
    }
    StartRoutine(AdminBuyAll(std::move(steps), "미보유 스킨 구매 완료"), "BuySkins");
}

void ZuUIL_AdminPopup::OnClickCharacters() {
    std::vector<const Character*> missing;
    for (const Character& c : characters)
        if (!OwnedOutright(c)) missing.push_back(&c);
    ZuLogger::Log(pf::Format("[어드민] 총 캐릭터 개수 : {0}", missing.size()));
    // With nothing to buy the handler ends here, so no completion message appears.
    if (missing.empty()) return;
    const ProductDB* products = GameDB::product();
    std::vector<AdminPurchaseStep> steps;
    for (const Character* c : missing) {
        // Only the product sold for gems counts. Unlike with skins, a character without one gets
        // no step and so leaves no log line.
        const Product* product = products ? products->FindCharacter(c->characterClass, PurchaseMethod::GEM) : nullptr;
        const std::string name = AdminCharacterName(c->characterClass);
        if (!product) continue;
        steps.push_back({{pf::Format("[어드민] : 구매 캐릭터 = {0}", name)}, product, name});
    }
    StartRoutine(AdminBuyAll(std::move(steps), "미보유 캐릭터 구매 완료"), "BuyCharacters");
}

void ZuUIL_AdminPopup::OnClickGacha() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Checked before the overlay is raised, so without a user or with too few gems the click has
    // no visible effect. Exactly GACHA_GEMS is enough.
    if (!user || user->gem < GACHA_GEMS) return;
    AdminLoading(true);
    auto* lobby = AdminLobby();
    const ProductDB* products = GameDB::product();
    if (products && lobby)
        for (const Product* product : products->FindRouletteList(PurchaseMethod::GEM, GACHA_AMOUNT)) {
            // Null and unavailable entries are passed over. The first one left is bought and the
            // return below ends the search, so a press starts at most one purchase.
            if (!product || !lobby->IsAvailableProduct(product->productId)) continue;
            lobby->Purchase(*product, [](const std::shared_ptr<ProductApi::PurchaseResult>& result) {
                AdminLoading(false);
                // The answer may be null or lack its provide result; both cases are only logged.
                if (!result || !result->provideResult) ZuLogger::Log("No gacha purchase result");
            }, true);
            return;
        }
    AdminBox("가챠를 할 수 없으요");
}

// --- the entered character ---

void ZuUIL_AdminPopup::OnClickEnterRevival() {
    RequestDelegate::request<RecoverResult>(
        CharacterApi::Recover(EnteredClass()),
        [](std::optional<RequestDelegateError> error, std::optional<RecoverResult> result) {
            AdminLoading(false);
            if (AdminFailed("[ZuUIL_AdminPopup.EnterRevival]", error, result.has_value())) return;
            ZuPlayerInfo::Get().UpdateEnterCharacter(result->character);
            AdminBox("출전 캐릭 부활 완료");
        });
}

void ZuUIL_AdminPopup::OnClickEnterDead() {
    // Stays up across two requests: it is lowered when the first one fails or when the second one
    // is answered, so the gap between them does not unblock the screen.
    AdminLoading(true);
    RequestDelegate::request<std::string>(
        CharacterApi::deadCharacter(AdminUserNum()),
        [](std::optional<RequestDelegateError> error, std::optional<std::string> text) {
            if (AdminFailed("[ZuUIL_AdminPopup.EnterDead]", error, text.has_value())) return AdminLoading(false);
            ZuLogger::Log("[LobbyAdminView.OnCLickKillEnterCharacter] result = " + *text);
            // The first reply is only text, so the character's new state has to be fetched
            // separately, and only after the first request has succeeded.
            RequestDelegate::request<ActiveCharacterResult>(
                CharacterApi::activeCharacter(),
                [](std::optional<RequestDelegateError> error, std::optional<ActiveCharacterResult> result) {
                    AdminLoading(false);
                    if (AdminFailed("[ZuUIL_AdminPopup.activeCharacter]", error, result.has_value())) return;
                    ZuPlayerInfo::Get().UpdateEnterCharacter(result->activeCharacter);
                    if (auto* tournament = dw::RoleOf<dw::NetTournament>())
                        tournament->SetStartDtm(result->tournamentStartDtm);
                    AdminBox("출전 캐릭 사망 완료");
                });
        });
}

void ZuUIL_AdminPopup::OnClickHideLeague() {
    // Turned away before the overlay is raised and before anything is sent.
    if (ZuPlayerInfo::Get().IsHerbivoreLeague()) {
        AdminBox("육식만 사용 가능");
        return;
    }
    AdminLoading(true);
    RequestDelegate::request<OnClickAdminHideLeagueResult>(
        EditRequest("hideLeague"),
        [](std::optional<RequestDelegateError> error, std::optional<OnClickAdminHideLeagueResult> result) {
            AdminLoading(false);
            if (AdminFailed("[ZuUIL_AdminPopup.HideLeague]", error, result.has_value())) return;
            ZuPlayerInfo& player = ZuPlayerInfo::Get();
            player.p_carnivorousTenPlay = result->battleRecord.carnivBattle;
            // Called without a user because this reply has only a battle record; the stored user
            // is kept.
            player.UpdateUserData();
            AdminBox("배치 상태로 변경 완료.");
        });
}

// --- resets ---

void ZuUIL_AdminPopup::OnClickResetTournament() {
    AdminLoading(true);
    // The summary in the reply only shows that the reset worked. It is not stored; the lobby is
    // told to load the tournament again instead.
    RequestDelegate::request<TournamentApi::TournamentSummary>(
        TournamentApi::ResetTournament(),
        [](std::optional<RequestDelegateError> error, std::optional<TournamentApi::TournamentSummary> result) {
            AdminLoading(false);
            if (AdminFailed("[ZuUIL_AdminPopup.ResetTournament]", error, result.has_value())) return;
            if (auto* lobby = AdminLobby()) lobby->ReloadTournament();
        });
}

// Sends no request of its own and waits for no answer, so the message follows at once.
void ZuUIL_AdminPopup::OnClickResetTutorial() {
    if (auto* lobby = AdminLobby()) lobby->ResetTutorial();
    AdminBox("튜토리얼 초기화 완료.");
}

void ZuUIL_AdminPopup::OnClickUserInit() {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // Read before the question is shown and captured by value, so the account removed is the one
    // that was loaded when the button was pressed.
    const std::int64_t userNum = AdminUserNum();
    // The doubled backslash passes a backslash and the letter n, not a line break, unlike the
    // texts given to AdminBox.
    box->ShowMessageFromGameText("모든 데이터를\\n초기화 하시겠습니까?", "경고", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [userNum](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
        AdminRequest<UserApi::ModifyResult>("[ZuUIL_AdminPopup.UserInit]", UserApi::leave(userNum),
                                            [](const UserApi::ModifyResult&) {
            // The local reset waits for the server's success; a failed request leaves the tutorial
            // and the room guide setting as they were.
            if (auto* lobby = AdminLobby()) lobby->ResetTutorial();
            ZuGameConfig::Set("SDROOM_GUIDE", false, false);
            // The popup itself goes with the popup manager's clear: nothing
            // here may reach it.
            AdminBox("계정 초기화 완료.\n 타이틀로 돌아갑니다.", [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                // Runs when the box is answered, not when the account is removed. The handler
                // captures nothing and reaches what it needs through the singletons, and the
                // popups are cleared last.
                ZuSoundManager::Instance().StopBgm();
                ZuUserConfig::Instance().SaveEncryptedUserNum("");
                ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
                ZuPlayerInfo::Get().isFirstLobby = true;
                if (auto* lobby = AdminLobby()) lobby->ClearFinishLoginOpenEvent();
                ZuUIPopupManager::Instance().Clear();
            });
        });
    });
}

// Only changes the scene; the stored user number is left alone, unlike in OnClickRemoveUserNumber.
void ZuUIL_AdminPopup::OnClickReconnect() { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); }

void ZuUIL_AdminPopup::OnClickRemoveUserNumber() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    if (config.GetEncryptedUserNum().empty()) {
        AdminBox("로컬 유저 넘버가 존재하지 않습니다.");
        return;
    }
    // The number is removed before the box appears, so it is gone whether or not the box is
    // answered; the answer only triggers the scene change.
    config.RemoveEncryptedUserNum();
    AdminBox("로컬 유저 넘버가 제거 됐습니다.\n게임을 재시작 하겠습니다.", [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
    });
}
