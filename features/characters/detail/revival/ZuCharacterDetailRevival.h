#pragma once
// Reviving a dead character on the character detail main page: the dead
// mark with its countdown, the price of the next revival (gold, free for
// the herbivorous leagues and revival members, or a rewarded advert), the
// two revival buttons, their confirmation and the revival requests.
//
// The page builds one on its root object (the children "DeadMark",
// "Grid_Buttons" with "Button_Revival_Gold" and "Button_Revival_Ads", each
// with the children the page template gives them) and keeps it as long as
// the page; missing children are logged once and their steps skipped.
// Everything runs on the main thread; replies that arrive after the page is
// gone are dropped.
//
// - ShowCharacter is the page refresh's share: the dead mark, the price
//   mode and both buttons for the player's record of the class.
// - A revival the server granted hands the class to the page's "revived"
//   callback (the page reloads the character and makes it the entered one),
//   then plays the recovery animation, refreshes the currency counters and
//   the advert button.
// - The countdown reaching its end revives the record locally, asks the
//   server for the user record and then hands the class to the page's
//   "refresh" callback; no revival request is sent.
// - A record whose revival time has already passed when it is shown is
//   revived the same way at once: the server has revived it by then, and
//   offering a paid revival for it would charge for nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Component;
namespace ui {
class Label;
class Sprite;
class Grid;
} // namespace ui
} // namespace pf
namespace Duskwarden::Model {
struct Character;
struct User;
} // namespace Duskwarden::Model
class SkinRenderer;
class ZuUIButton;
class ZuUIL_DeadMark;

class ZuCharacterDetailRevival {
public:
    // The price mode of the next revival.
    enum class ZuE_RECOVER_PRODUCT_STATUS : std::int32_t {
        None = 0,            // no revival offered
        Revival_Gold = 1,    // paid with gold
        Revival_Free = 2,    // herbivorous league or revival membership
        Revival_Free_Ad = 3, // after a rewarded advert watched to its end
    };

    static constexpr const char* RECOVER_ICON_SPRITE = "Common_Icon_ArsBe";
    static constexpr const char* GOLD_ICON_SPRITE = "Common_Icon_Gold";
    static constexpr const char* FREE_ICON_SPRITE = "Common_Icon_Ampoule";
    static constexpr int GRAY_FRAME_SKIP = 3;
    static constexpr int COLOR_FRAME_SKIP = 1;

    // The page's answers to a revival: `revived` after the server revived
    // the class (the page calls SelectCharacter(class, true, false));
    // `refresh` after the countdown's user refresh (the page redraws
    // itself, UpdateCharacterInfo). `renderer` gives the normal picture to
    // grey, or none.
    struct PageCallbacks {
        std::function<void(std::int32_t characterClass)> revived;
        std::function<void(std::int32_t characterClass)> refresh;
        std::function<SkinRenderer*()> renderer;
    };

    explicit ZuCharacterDetailRevival(pf::SceneObject& pageRoot);
    ~ZuCharacterDetailRevival();
    ZuCharacterDetailRevival(const ZuCharacterDetailRevival&) = delete;
    ZuCharacterDetailRevival& operator=(const ZuCharacterDetailRevival&) = delete;

    void SetPageCallbacks(PageCallbacks callbacks);

    // The page refresh: dead mark, price mode, revival buttons, for the
    // player's record of the class (none: everything hidden).
    void ShowCharacter(std::int32_t characterClass);
    // The steps of ShowCharacter, for a page that runs other steps between
    // them; SetRecoverButton also follows a skin choice.
    void SetDeadFlag(std::int32_t characterClass);
    void UpdateRecoverProductStatus();
    void SetRecoverButton(std::int32_t characterClass);
    // Fetches the user record and redraws the advert button from it.
    void SetRecoverAdsButton(std::int32_t characterClass);
    // Hides everything a character shows here (the page's Clear).
    void Clear();

    void OnClick_Btn_RevivalGold();
    void OnClick_Btn_RevivalAds();
    // Opens the confirmation of the current mode.
    void Recover();
    // The confirmation's action.
    void StartRecoverCharacter();
    // Sends the revival request of the current mode for the shown class;
    // what a rewarded advert watched to its end calls.
    void RecoverCharacter();
    // Applies a revived record (a revival reply's): stores it, hands its
    // class to the page's "revived" callback, plays the recovery animation,
    // refreshes the currency counters and the advert button. A record of
    // another class than the one shown is logged and dropped.
    void SuccessRecoverCharacter(const Duskwarden::Model::Character& character);

    ZuE_RECOVER_PRODUCT_STATUS p_recoverProductStatus() const { return _recoverProductStatus; }
    std::int32_t p_characterClass() const { return _characterClass; }
    ZuUIL_DeadMark* p_deadMark() const;
    pf::SceneObject* p_revivalGoldBtnObj() const;
    ZuUIButton* p_revivalAdsBtn() const;
    pf::ui::Label* p_revivalGoldBtnLabel() const;
    pf::ui::Sprite* p_revivalGoldBtnIconSprite() const;
    pf::ui::Label* p_revivalAdsBtnLabel() const;

    // The revival of the detail page now alive (the one a finished advert
    // rewards), or none.
    static ZuCharacterDetailRevival* Current();

    // The label of the advert button: "{0} / 10" with the count, or the
    // recharge time while none is left.
    static std::string AdsButtonText(const Duskwarden::Model::User& user);
    // The advert confirmation's message.
    static std::string AdsConfirmMessage(const Duskwarden::Model::User& user);

    // The revival children of the page template ("DeadMark", "Grid_Buttons"
    // with both revival buttons), each added only when missing, so the
    // page's own template builder can call it over its button grid.
    static void BuildTemplate(pf::SceneObject& pageRoot);

private:
    struct State;
    std::shared_ptr<State> _state;
    ZuE_RECOVER_PRODUCT_STATUS _recoverProductStatus = ZuE_RECOVER_PRODUCT_STATUS::None;
    std::int32_t _characterClass = 0;

    static Duskwarden::Model::Character* FindRecord(std::int32_t characterClass);
    // `refreshNow`: the page is redrawn at once (the countdown's end), not
    // only after the user refresh (a time found over while the page draws).
    void OnCountdownEnd(std::int32_t characterClass, bool refreshNow);
    void ApplyAdsButton(std::int32_t characterClass);
    void PlayRewardedAdvert();
    void SetGray(bool gray, int frameSkip);
    void Reposition();
};
