#pragma once
// The calls the application core makes into modules built on top of it.
//
// Core includes no header of a higher module. Where a core class has to reach
// one, it calls a role (core/app/Roles.h: dw::CoreTutorial, dw::CoreServer,
// ... each in its own header beside its callers), or one of the shapes here:
// - a service slot of dw::CoreHooks: a function that the module implementing
//   it fills in its registration function (startup fills the resource
//   manager's clean-up, ...). An empty slot means "that module is not
//   there": the call is skipped or answers "none", as a missing object
//   would. A new call is a role method, not a new slot.
// - an interface that an object with a lifetime implements and registers with
//   the manager that calls it, held in a dw::LiveSlot (core/app/LiveSlot.h)
//   that reads as none once the object is destroyed (the start screen
//   registers itself with ZuUIManager; the screens ZuUIManager loads itself
//   are held the same way).
// The slots return to empty at every engine static reset, so a test's engine
// teardown leaves none behind.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"

class LocalizationData;
namespace pf {
class Asset;
class Component;
class Routine;
class SceneObject;
class Template;
class Texture;
class Texture2D;
} // namespace pf
// --- ZuProductConfig ---
namespace pf::ui {
class Atlas;
} // namespace pf::ui
namespace pf::kits {
class LoginToken;
class TokenAcquirer;
} // namespace pf::kits
namespace Duskwarden::Model {
struct BattleOptionParam; // the battle options record (data/records/BattleOptionParam.h)
} // namespace Duskwarden::Model
// --- ZuNickCheckManager (lobbyrest) ---
class RequestDelegateError; // why a REST request failed (net/api/RequestDelegateError.h)

namespace dw {

// --- objects with a lifetime that ZuUIManager holds ---

// The global door screen (ZuUIG_Door).
class IDoorScreen {
public:
    virtual ~IDoorScreen() = default;
    // Shows the door, starts its closing animation and calls back once,
    // after delayCallTime seconds of game time.
    virtual void PlayStart(float delayCallTime, Callback callback) = 0;
};

// The global loading overlay (ZuUIG_Loading).
class ILoadingOverlay {
public:
    virtual ~ILoadingOverlay() = default;
    virtual void Show(bool show, float closeTime) = 0;
    virtual bool p_isLoading() const = 0;
};

// The start scene's screen (ZuUIS_StartSceneUI).
class IStartScreen {
public:
    virtual ~IStartScreen() = default;
    virtual void GameStart() = 0;
    // The back key in the start scene; false lets the UI manager offer to quit.
    virtual bool OnBack() { return false; }
};

// --- ZuUIS_StartSceneUI: the start scene's fade screen ---
// The full-screen fade overlay (ZuUIG_FadeInOut, ui), which the start screen
// fades in when it starts and out when the start-up is done. FadeIn makes
// the screen appear (the overlay goes transparent), FadeOut makes it go dark;
// each runs `next` when the fade completes (empty: nothing).
class IFadeScreen {
public:
    virtual ~IFadeScreen() = default;
    virtual void FadeIn(float delay, float duration, Callback next) = 0;
    virtual void FadeOut(float delay, float duration, Callback next) = 0;
};

// Lobby screens, global screens and popups: core/ui/ZuUIInterfaces.h.

// The server's table of outward links (UrlDB), made by the data model.
class IUrlTable {
public:
    virtual ~IUrlTable() = default;
    // The address, or "" for a name the table lacks (the table logs the miss).
    virtual std::string GetUrl(std::string_view name) const = 0;
};

// What the customer-service link reads of the signed-in player.
struct SignedInPlayer {
    std::int64_t userNum = 0;
    std::string nickname;
};

// --- BackKeyControl: what the battle scenes' back key sees of the screen ---
//
// Decided: the panels, effects and views the back key acts on live in four
// modules above the core (battle session, battle panels, battle
// presentation, spectator), and none of them sees all the others, so no one
// module can answer for the whole screen. Each object registers itself with
// the back key under the kinds it answers (BackKeyControl::RegisterTarget, in
// its Awake), as the door screen registers with the UI manager: one
// interface, one table, and a registration reads as none once its object is
// destroyed. The order in which the back key asks stays the back key's. The
// battle popup and the scenario's skip control, of which the back key asks
// more than "active?" and "back", have an interface each.

// What "active" means for each kind, and what the back key does to it.
enum class BackKeyTarget {
    // While active the in-match back key does nothing; never pressed.
    IntroEffect,    // IntroEffect: has not ended (isEnd is false)
    SearchSequence, // SearchManager: a search sequence runs (currentSequence)
    // The panel closer's steps, in the order it tries them.
    TreeNavigatorTargetSelect, // Ingame_TreeNavigator: IsOpendTargetSelectPanel / CloseTargetSelectPanel
    MiniMap,                   // Ingame_MiniMap: open / close
    CastingView,               // CastingUI: isOpen / Close
    EmojiSelect,               // Ingame_Emoji: IsOpen / CloseSelectEmoji
    MakeItemItemDesc,          // Ingame_MakeItem: open and ItemDescOpened / SetActiveItemDesc(false)
    MakeItemAbilityDesc,       // Ingame_MakeItem: open and AbilityDescOpened / SetActiveAbilityDesc(false)
    ItemPopup,                 // Ingame_ItemPopup: open / OnClickClosePopup
    CharInfo,                  // Ingame_CharInfo: open / OnClickBackKey
    SupplyPanel,               // ZuBattleUIService.TryGetIsActiveUI of ZuUIB_SupplyPanel / ZuBattleUI.Close
    StartingSetPanel,          // the same for ZuUIB_StartingSetPanel
    CastingPanel,              // the same for ZuUIB_Casting
    // The match's HUD.
    Basic,        // Ingame_Basic: open / OnPopupGiveup
    MainCollider, // Ingame_MainCollider: not asked / Close
    // The end of a match.
    ResultShare,    // Ingame_Result: its share view is shown / ZuUI_Share.Close
    GameOverEffect, // GameOverEffect: open and EnabledButton / OnBackKey
    GameWinEffect,  // GameWinEffect: open and EnabledButton / OnBackKey
    Result,         // Ingame_Result: open / OnClickBackKey
    // The observer view.
    ObserverEndEffect, // Observer_EndEffect: open / OnClickEnd
    ObserverResult,    // Observer_Result: open / OnClickLeft
};

class IBackKeyTarget {
public:
    virtual ~IBackKeyTarget() = default;
    // The test the list above names for the kind.
    virtual bool IsBackKeyActive(BackKeyTarget kind) const = 0;
    // The action the list above names for the kind.
    virtual void OnBackKey(BackKeyTarget kind) = 0;
};

// The battle screens' one popup (PopUpControl, ui).
class IBattlePopup {
public:
    virtual ~IBattlePopup() = default;
    virtual bool isOpened() const = 0;
    // Fades the popup out (nothing while it is fading).
    virtual void ClosePopUp() = 0;
    // buttonCount and titleType are ButtonCountType and PopupTitleType by
    // value (TWO 2, DEFAULT 0). The button texts are text keys the popup
    // looks up. The cancel callback also runs when the popup is closed
    // otherwise; either callback may be empty.
    virtual void CustomSimplePopup(int buttonCount, int titleType, const std::string& title, const std::string& message,
                                   const std::string& confirmText, const std::string& cancelText, Callback confirm,
                                   Callback cancel) = 0;
};

// The scenario's skip control (SkipUI, tutorial).
class IScenarioSkip {
public:
    virtual ~IScenarioSkip() = default;
    // Its panel is visible.
    virtual bool IsSkipable() const = 0;
    // Its description text.
    virtual std::string desc() const = 0;
    // Requests the skip.
    virtual void DoSkip() = 0;
};

// --- ZuNetworkManager: the server check's answer ---
struct ServerCheckFlags {
    bool beforeServerCheck = false; // maintenance about to start
    bool serverCheck = false;       // maintenance running
};

// --- WebTextureCache: the promotion images' downloads ---

// One GET whose body the HTTP library stores in a file (net): opened with
// HttpRequestFactory.Open("GET", url), its time-out, gzip decompression off,
// and sent with DownloadTo(filePath). It advances on the library's own
// updater; the cache only looks at it once a frame.
class IWebFileRequest {
public:
    virtual ~IWebFileRequest() = default;
    // In a final state.
    virtual bool IsFinished() const = 0;
    // Finished with the result OK (HttpResultStatesExtensions.IsOK).
    virtual bool IsOK() const = 0;
    // For the log: the final state, the HTTP status and the failure's text.
    virtual std::string Outcome() const = 0;
    // Stops an unfinished exchange and frees the request.
    virtual void Dispose() = 0;
};

// --- ZuSocialManager: the account link's replies and the code input popup ---

// UserApi.UserLoginInfo's userIdentity: the game account a provider account
// belongs to.
struct SocialUserIdentity {
    std::int64_t userNum = 0;
    int authProvider = 0; // AuthProvider by value
};

// What the account link reads of UserApi.LoginResult.
struct SocialLoginReply {
    std::string userStatus; // "BLOCK" for a suspended account
    std::int64_t userNum = 0;
    std::string nickname;
    std::string encryptedUserNum;
};

// ZuCodeInputInfo: what the code input popup shows. Empty texts are hidden;
// with an empty code the input box is editable and OK calls back with the
// typed text, then the popup closes.
struct ZuCodeInputInfo {
    std::string title;
    std::string subTitle;
    std::string contents;
    std::string code;
    float time = 0.0f; // the shown code's validity in seconds; 0: no limit
    std::function<void(const std::string& typed)> callback;
};

// The code input popup (ZuUIL_CodeInputPopup, lobby), reached as
// ZuUIPopupManager.p_codeInput: the popup component also implements this.
class ICodeInputPopup {
public:
    virtual ~ICodeInputPopup() = default;
    virtual void SetData(const ZuCodeInputInfo& info) = 0;
};

// --- LobbyGoodsCard, ProductRenderer, ProfileButton: the goods cards' plain records ---
// A goods entry as a card is given it (the data model's Goods, as numbers
// and texts): goodsType and purchase methods are the data model's numbers.
struct GoodsCardGoods {
    int goodsType = 0;
    std::string subType;
    std::string goodsCode;
    int amount = 0;
    bool seasonLimit = false; // roulette goods only
};
// A shop product as a card is given it.
struct GoodsCardProduct {
    std::string productId;
    GoodsCardGoods goods;
    float price = 0.f;
    int purchaseMethod = 0;
};
// What the data model says of the goods' name and picture. artResourceType:
// 0 an atlas sprite (atlasName, spriteName), 1 a texture (texture; and
// thumbTexture for the types drawn by their thumbnail).
struct GoodsCardArt {
    std::string name;
    int artResourceType = 0;
    std::string atlasName;
    std::string spriteName;
    pf::Texture* texture = nullptr;
    pf::Texture* thumbTexture = nullptr;
};
// One of the signed-in player's character skins.
struct GoodsCardSkin {
    int characterSkinType = 0;
    bool owned = false;
    bool activeLive2D = false;
    pf::DateTime enableDtm;
};

// --- LeagueButton: what it shows of a league and of a running promotion ---
struct LeagueShown {
    std::string iconName;
    std::string levelMarkSprite;
    std::string name;
};
struct LeaguePromotionShown {
    int totalGainedPoint = 0;
    int nextLeagueNeedPoint = 0;
};

// --- NicknameChange: what the paid nickname change reads and sends ---
struct NicknameChangeProduct {
    std::string productId;
    float price = 0.0f;     // the listed price, in the purchase method's currency
    int purchaseMethod = 0; // a PurchaseMethod number
    std::string spriteName; // ZuProductConfig.GetSpriteName(NICKNAME_CHANGE)
};
// How the duplicate check ended.
enum class NicknameCheckAnswer {
    Free,   // the reply carried a result: the name may be bought
    Taken,  // the server refused the name (UNAVAILABLE_NICKNAME, 9101)
    Failed, // any other failure: HTTP, unreadable reply, another server code
};
struct NicknameBuyAnswer {
    enum class Outcome { Changed, Unavailable, Failed };
    Outcome outcome = Outcome::Failed;
    std::string nickname; // Changed: the new nickname
    std::string message;  // Unavailable: the server's message
};

// --- ZuNickCheckManager: the nickname rules' answer (lobbyrest) ---
// What ZuNickCheckManager.IsException answers: the text keys of the message
// and its title (both none when every rule passed) and the broken rule as a
// ZuE_NickCheckType value (NONE 0 ... USING_NICK_NAME 8).
struct NickCheckAnswer {
    std::optional<std::string> messageKey;
    std::optional<std::string> titleKey;
    int type = 0;
    friend bool operator==(const NickCheckAnswer&, const NickCheckAnswer&) = default;
};

struct CoreHooks {
    // --- ZuGameManager: the scene change's clean-up ---
    // The resource manager's (startup), called in this order.
    std::function<void()> clearAllPreload;
    std::function<void()> clearAsyncList;
    std::function<void()> clearPool;
    std::function<void()> clearAtlas;

    // --- NicknameChange ---
    // The signed-in user's nickname (ZuPlayerInfo, data); none before sign-in.
    std::function<std::optional<std::string>()> signedInNickname;

    // --- LocalizationDB ---
    // ZuResourceManager.Load of "LocalizationData" with the template
    // extension (no preload group, registered as preloaded): the template's
    // LocalizationData component, none when the template or its component is
    // missing (startup).
    std::function<LocalizationData*()> loadGameText;
    // ZuResourceManager.LoadTemplate("LocalizationData"), for
    // GetTextFromDB_Force (startup).
    std::function<LocalizationData*()> loadTemplate;

    // --- ZuXml ---
    // ZuResourceManager.Load of a text asset by its file name (no preload
    // group, registered as preloaded): the asset's bytes as stored, none when
    // no bundle holds it (startup).
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string& fileName)> loadTextAsset;

    // --- BackKeyControl ---
    // Spectator.Destroy when a spectator model exists (features_spectator).
    std::function<void()> destroySpectator;
    // --- ZuUIManager and ZuUIPopupManager ---
    // The resource manager (startup); each answers none for a missing
    // template or asset. ZuResourceManager.LoadInstantiate (a new instance
    // from the object pool), LoadGlobalInstantiate (named after its template,
    // kept in the global instances), LoadTemplate(name, None) and
    // Load(fileName, None, true).
    std::function<pf::SceneObject*(const std::string& templateName)> loadInstantiate;
    std::function<pf::SceneObject*(const std::string& templateName)> loadGlobalInstantiate;
    std::function<pf::Template*(const std::string& templateName)> loadTemplateAsset;
    std::function<pf::Asset*(const std::string& fileName)> loadAsset;
    // --- SkinRenderer: the rig templates and their preload group (skin) ---
    // ZuResourceManager.LoadTemplate(name, Live2D): the template, kept in the
    // Live2D preload group; none when missing. ClearPreload(Live2D), which
    // every renderer's cache release shares (startup).
    std::function<pf::Template*(const std::string& templateName)> loadLive2DTemplate;
    std::function<void()> clearLive2DPreload;

    // The tournament screen's tab (ZuTournamentManager, features_events):
    // IsEnd, summary.IsParticipated(), summary.IsParticipated(stage),
    // IsDropOutForPrevStage. Empty: no tournament (IsEnd true, no entry).
    std::function<bool()> tournamentIsEnd;
    std::function<bool()> tournamentIsParticipated;
    std::function<bool(std::int64_t stage)> tournamentIsParticipatedInStage;
    std::function<bool()> tournamentIsDropOutForPrevStage;
    // The back key is ignored while ZuKestrovaManager.p_isInitialized
    // (story_commands) is true.
    std::function<bool()> storyIsInitialized;

    // --- GoodsTexts and GoodsResource: the goods pictures ---
    // The resource manager (startup). IsExistResource: the asset registry
    // holds an asset of exactly that name (callers append ".png").
    // LoadTexture: the texture of the name without its extension plus ".png",
    // the placeholder "rainbow.png" when it is missing, none for an empty name
    // or an asset that is no texture; kept in the preload list when asked.
    // LoadTexture2D: the same when it is a 2D texture. Empty: no resources.
    std::function<bool(const std::string& name)> isExistResource;
    std::function<pf::Texture*(const std::string& name, bool setPreload)> loadTexture;
    std::function<pf::Texture2D*(const std::string& name, bool setPreload)> loadTexture2D;

    // --- ZuProductConfig: the shop products' atlases ---
    // ZuResourceManager.LoadAtlas (startup): the atlas of a ZuE_ATLAS_TYPE
    // value name (an unrecognised name gives Common's, "None" none), or none
    // when it does not load. Empty: no atlases.
    std::function<pf::ui::Atlas*(const std::string& atlasName)> loadAtlas;

    // --- ZuSoundManager and its players ---
    // The class code (characterNum) of the character row that owns the skin
    // (CharacterDB.FindClassDataBySkinType(skinCode, false)), else of the row
    // whose character code is skinCode (CharacterDB.Find); none when neither
    // exists (data).
    // ZuPvE_MasteryTypeExtension.GetBossSkinCode: the boss skin of the
    // expedition unit row of that class and grade, 0 without a row
    // (expedition_session); empty: 0.
    std::function<int(int unitClass, int unitGrade)> bossSkinCode;

    // --- ZuSocialManager ---
    // Decided: the acquirer is the login kit's pf::kits::TokenAcquirer (core
    // links the kits), made by startup's AuthTokenAcquirer.Create, so the
    // core drives IsAuthenticated and FetchToken itself and only the choice
    // of acquirer lives above it. None: no acquirer for that provider.
    std::function<std::shared_ptr<pf::kits::TokenAcquirer>(int authProvider)> createTokenAcquirer;

    // --- ZuPlayerInfo: the login-time lobby checks ---
    // ZuUIL_Lobby.UpdateEventPopup: the lobby screen shows its pending event
    // popups (lobby).
    std::function<void()> lobbyUpdateEventPopup;

    // --- ZuUIScene ---
    // The resource manager (startup) drops the preloads a screen leaves
    // behind: those of the kinds Live2D and Texture.
    std::function<void()> clearScreenPreloads;

    // --- ZuUIG_MessageBox_Input_Purchase: the price box's currency ---
    // The currency is a PurchaseMethod number of the data model (data).
    // PurchaseMethodExtension.GetSpriteName: the currency's icon sprite;
    // empty for a method without one.
    std::function<std::string(int purchaseMethod)> currencySpriteName;
    // PurchaseMethodExtension.GetAlertText: the looked-up shortage text.
    std::function<std::string(int purchaseMethod)> currencyShortageText;
    // ZuPlayerInfo.IsEnoughCurrency: the player holds at least the price.
    std::function<bool(int purchaseMethod, int price)> isEnoughCurrency;

    // --- PopupBuilder: the purchase popups' button (PopupBuilders.h) ---
    // PurchaseMethodExtension.GetPopupStyle of a PurchaseMethod number as a
    // PopupButtonStyle number (data).
    std::function<int(int purchaseMethod)> currencyPopupStyle;

    // --- LobbyGoodsCard, ProductRenderer, ProfileButton ---
    // GoodsTexts.GetName and GoodsExtension.ResourceMeta of the goods (data);
    // none: the card shows no name and no picture.
    std::function<std::optional<GoodsCardArt>(const GoodsCardGoods& goods)> goodsCardArt;
    // ZuPlayerInfo.p_characterSkins of the signed-in player (data); empty
    // without a player.
    std::function<std::vector<GoodsCardSkin>()> signedInCharacterSkins;
    // ZuInvenManager.GetInvenGoods(type, subType) holds an entry (data).
    std::function<bool(int goodsType, const std::string& subType)> inventoryHoldsGoods;
    // ZuProductConfig's picture of a ProductName number (data): as goodsCardArt.
    std::function<std::optional<GoodsCardArt>(int productName)> productArt;
    // CharacterDB.GetSkinTexture(skinCode, false) and
    // GetDefaultProfileSprite(characterClass) (data).
    std::function<pf::Texture*(int skinCode)> characterSkinTexture;
    std::function<pf::Texture*(int characterClass)> characterProfileTexture;
    // ResearchLevelDB.GetLevelIconName(level) (data).
    std::function<std::string(int level)> researchLevelIconName;
    // --- The lobby's small views (ui/lobbykit) ---
    // Leagues are League values (MOUSE5 1 .. DRAGON1 50). Empty slots answer
    // none, "" or false.
    // The active skin (activeCharacterSkinType) of ZuPlayerInfo.enterCharacter;
    // none without a signed-in player or entered character (data).
    std::function<std::optional<int>()> enteredCharacterSkin;
    // The signed-in player's league; none before sign-in (data).
    std::function<std::optional<int>()> playerLeague;
    // The name and description texts of the player's activated potential
    // skill; none without one (data).
    std::function<std::optional<std::pair<std::string, std::string>>()> activatedPotentialSkillTexts;
    // NormalMatchingModeExt.GetModeDesc and GetLeagueDesc of a
    // NormalMatchingMode value: localized texts, empty for other values (lobby).
    std::function<std::string(int normalMatchingMode)> normalModeDesc;
    std::function<std::string(int normalMatchingMode)> normalLeagueDesc;
    // ZuPlayerInfo.IsAssigningLeague: the player is in placement (data).
    std::function<bool()> playerIsAssigningLeague;
    // The player's count of carnivore placement games
    // (ZuPlayerInfo.p_carnivorousTenPlay; data).
    std::function<int()> carnivorePlacementGames;
    // What the league button shows of a league: LeagueExtension.GetIconName,
    // LeagueData.GetLevelMarkSprite() and its localized name; none without a
    // table row (data).
    std::function<std::optional<LeagueShown>(int league)> leagueShown;
    // LeagueDB.GetPointFromServer (data).
    std::function<int(bool isCarnivorousLeague, int serverPoint)> leaguePointFromServer;
    // The running league promotion (ZuPlayerInfo.p_upgradeLeagueInfo) with
    // the points the next promotion league needs; none when none runs (data).
    std::function<std::optional<LeaguePromotionShown>()> leaguePromotion;
    // WeaponTypeExtension.GetIconName of a ZuE_WEAPON_TYPE value (data).
    std::function<std::string(int weaponType)> weaponIconName;
    // VeteranGradeExtension.GetName of the grade of the mastery rank the
    // weapon type reaches at that familiarity (BattleDB; data).
    std::function<std::string(int weaponType, float familiarity)> masteryGradeName;
    // --- ZuProductManager: the shop's product state (features_shop) ---
    // IsExistPromotion: a promotion exists for the product id.
    // The sale price of the product table's row of that id under its
    // promotion (GetPromotion(id).getSalePrice(row)); none without a
    // promotion or without the row.
    // IsActiveLive2D: the player owns a skin of that skin type whose animated
    // version is switched on.
    // Empty: no promotions, no animated skins.
    std::function<bool(const std::string& productId)> isExistPromotion;
    std::function<std::optional<int>(const std::string& productId)> promotionSalePrice;
    std::function<bool(int skinType)> isActiveLive2D;

    // --- NicknameChange: the paid nickname change (features_shop) ---
    // The product of ProductName.NICKNAME_CHANGE: ZuProductConfig's product
    // id and sprite, the product table's row. None without the id or the row.
    std::function<std::optional<NicknameChangeProduct>()> nicknameChangeProduct;
    // The gem balance of the signed-in user; none before sign-in.
    std::function<std::optional<std::int64_t>()> signedInGems;
    // UserApi.checkExistNickName, decoded with ApiRequestHandler.Process, as
    // a routine the caller awaits on its own component: it calls back once
    // (the standard error handling has already run for every answer but
    // Free) and then ends; abandoned with its host, it releases the request
    // without calling back.
    std::function<pf::Routine(std::string name, std::function<void(NicknameCheckAnswer)>)> checkExistNickName;
    // UserApi.modifyShopNickName through RequestDelegate: on success the
    // signed-in user's nickname is the reply's and the player's values are
    // refreshed before the answer.
    std::function<void(const std::string& name, std::function<void(const NicknameBuyAnswer&)>)>
        modifyShopNickName;
    // --- ZuUIL_Dna_Icon: a signature's picture and colours (data) ---
    // A character is its ZuE_CharacterClass number, a signature kind its
    // ZuE_SignatureType number.
    // CharacterDB.GetDefaultEventStateTexture: the default event-state
    // picture of the character's default skin; none when unknown.
    std::function<pf::Texture*(int characterClass)> signatureCharacterTexture;
    // ZuSignatureTypeExtension.GetColor(type, alpha): the kind's colour, the
    // alpha above 0 replacing the colour's.
    std::function<pf::Color(int signatureType, float alpha)> signatureTypeColor;
    // ZuEnum.TryGetValueAllCase of both names (as given, title case, upper
    // case): the two numbers, 0 for a name that is no value.
    std::function<std::pair<int, int>(std::string_view characterText, std::string_view signatureText)>
        signatureNamesToValues;

    // --- ZuNickCheckManager: the nickname checker outside the lobby (lobbyrest) ---
    // For the tutorial's nickname screen and the friend search, which cannot
    // link the lobby.
    // ZuNickCheckManager.IsException(hopeNick, checkSwearWord): the rules in
    // their order, the banned-word rule only when asked for; a null name is
    // std::nullopt. No side effects (lobby).
    std::function<NickCheckAnswer(std::optional<std::string_view> hopeNick, bool checkSwearWord)>
        zuNickCheckManagerIsException;
    // ZuNickCheckManager.CheckNicknameProgress(inputText, callback,
    // errorCallback): the server's duplicate check, run on the persistent
    // host so that it outlives the calling screen. `callback` runs when the
    // server accepts the name, `errorCallback` with the unchanged error and
    // the name when it does not; either may be empty (lobby).
    std::function<void(const std::string& inputText, std::function<void()> callback,
                       std::function<void(const RequestDelegateError& error, const std::string& inputText)>
                           errorCallback)>
        zuNickCheckManagerCheckNicknameProgress;
    // --- the shop's package dot (lobbywidgets) ---
    // ZuRedDotChecker.IsNeed_Shop_Package (lobby): a new package or a
    // promotion the player has not seen yet. Empty: no dot.
    std::function<bool()> zuRedDotCheckerIsNeedShopPackage;

    static CoreHooks& Get();
};

} // namespace dw
