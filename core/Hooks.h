#pragma once
// The calls the application core makes into modules built on top of it.
//
// Core includes no header of a higher module. Where a core class has to reach
// one, it calls a role (core/app/Roles.h: dw::CoreTutorial, dw::CoreServer,
// ... each in its own header beside its callers), or one of the shapes here:
// - a service slot of dw::CoreHooks: a function that the module implementing
//   it fills in its registration function; the ones left wait for modules
//   not built yet (the spectator, the tournament, the story engine). An
//   empty slot means "that module is not there": the call is skipped or
//   answers "none", as a missing object would. A new call is a role method,
//   not a new slot.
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
    Free,   // the reply carried a result that allows the name: it may be bought
    Taken,  // the server refused the name (UNAVAILABLE_NICKNAME, 9101) or answered purchaseResult false
    Failed, // any other failure: HTTP, unreadable reply, another server code
};
struct NicknameBuyAnswer {
    enum class Outcome { Changed, Unavailable, Failed };
    Outcome outcome = Outcome::Failed;
    std::string nickname; // Changed: the new nickname
    std::string message;  // Unavailable: the server's message
};

struct CoreHooks {
    // --- BackKeyControl ---
    // Spectator.Destroy when a spectator model exists (features_spectator).
    std::function<void()> destroySpectator;

    // --- ZuUIManager ---
    // The tournament screen's tab (ZuTournamentManager, features_events):
    // IsEnd, summary.IsParticipated(), summary.IsParticipated(stage),
    // IsDropOutForPrevStage. Empty: no tournament (IsEnd true, no entry).
    std::function<bool()> tournamentIsEnd;
    std::function<bool()> tournamentIsParticipated;
    std::function<bool(std::int64_t stage)> tournamentIsParticipatedInStage;
    std::function<bool()> tournamentIsDropOutForPrevStage;

    static CoreHooks& Get();
};

} // namespace dw
