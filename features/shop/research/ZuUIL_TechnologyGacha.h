#pragma once
// The research draw screen (L_TechnologyGacha, "UIL_TechnologyGacha"): the
// scanner box that buys the chosen draw product when held, the reveals of
// the drawn items one by one, and the result panel with the credits that
// duplicates pay back.
//
// - A draw tab chooses the draw with SetData: a draw count and a kind (the
//   table's first gem draw of that count on sale for the kind), or a kind
//   and its product (taken only when on sale for the kind). The research
//   room's own button hands its product with SetGachaProduct.
// - Opening the screen makes the box ready, plays "Gacha_Reset" and the
//   draw music.
// - PurchaseGacha buys the chosen product through ZuPurchaseManager::Purchase,
//   whose request shows the loading overlay until the reply. With results,
//   the reveals start, the result panel is filled, and after 1 s the opening
//   plays ("gacha_ok", or with an S or SS item one chance in two of
//   "gacha_ok_gold"). Without them it logs "No gacha purchase result" and
//   stops.
// - The result step (ShowResult) runs once a draw, after the last reveal or
//   from the skip button: "Gacha_Result", the skip button hidden, the result
//   panel shown. The season and Zovuza draws then count up their credit: 10
//   a card shown at once, the duplicates' credits (each bonus rate x its
//   grade's credit, summed in single precision, truncated) counted in over
//   1 s between two pauses of 1 s, and only then the confirm button. Other
//   draws hide the total and show the confirm button at once.
// - Confirm (CloseGacha) reads the inventory ("/inven") and the products
//   ("/products/all") again side by side, then returns to the research tab
//   the draw tab reserved (ZuUIManager::SetReservationScene), else to the
//   screen the draw was opened from.
// - The back key is taken and does nothing: a draw is left by its confirm
//   button, or by the ways out below.
//
// Decided:
// - The screen does not show the loading overlay itself before buying: a
//   purchase refused before any request (matchmaking, a shortage box) would
//   leave it up for its whole time-out.
// - A draw whose purchase ends without a reply to show (refused before it is
//   sent, as by a shortage box; a lost or failed reply; a reply that granted
//   nothing) returns to the screen the draw was opened from, under the
//   purchase's box: the scanner box's gauge stays full and takes no more
//   presses, and the screen has no back button, so staying would leave the
//   player nowhere to go. The purchase is not sent again (the server may
//   have drawn); the re-read after a lost reply shows there what the server
//   did. A full gauge without a chosen product buys nothing and returns the
//   same way.
// - A failed inventory read on confirm still ends the refresh: the player
//   goes back to the research tab, which shows the state as last read,
//   rather than staying on the result page with no way on.
// - A reply with fewer results than the draw's cards shows those it has,
//   with a log line; credits that are not a finite number count as none.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/ProvideResult.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Event.h"
#include "ui/ZuUIScene.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class GachaOpenLock;
class GachaProductQueue;
class GachaResult;

class ZuUIL_TechnologyGacha : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_TechnologyGacha";
    static constexpr const char* OPEN_LOCK_PATH = "GachaRoot/MainContent/Open_Lock";
    static constexpr const char* PRODUCT_PATH = "GachaRoot/MainContent/Product";
    static constexpr const char* RESULT_PATH = "GachaRoot/MainContent/Result";
    static constexpr const char* PRODUCT_NAME_PATH = "GachaRoot/MainContent/Product/NameBox/Label";
    static constexpr const char* TOTAL_CREDIT = "TotalCredit";
    static constexpr float OPEN_WAIT = 1.0f;
    static constexpr float CREDIT_COUNT_TIME = 1.0f;
    static constexpr float CREDIT_PAUSE = 1.0f;

    // The number of cards of a draw.
    PF_ENUM_IN_CLASS(ZuE_GACHA_TYPE, int, (NONE, 0), (ONCE, 1), (ELEVEN, 11));

    static void BuildTemplate(pf::SceneObject& root);
    static void RegisterType();

    // The season and Zovuza tab's draw: NONE closes the screen.
    void SetData(ZuE_GACHA_TYPE gachaType, Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType);
    // The event tab's draw: none closes the screen.
    void SetData(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType, const Duskwarden::Model::Product* product);
    // The research room's button: its product as it is, the kind its sub type names.
    void SetGachaProduct(const Duskwarden::Model::Product& product);
    void ActiveTotalCredit(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType);
    const std::optional<Duskwarden::Model::Product>& p_gachaProduct() const { return _product; }
    ZuE_GACHA_TYPE p_gachaType() const { return _gachaType; }
    void PurchaseGacha();
    void CloseGacha();
    // The result step; the skip button and the end of the reveals.
    void ShowResult();
    void OnClickSkip() { ShowResult(); }
    void SetCreditLabel(const std::string& totalCredit, const std::string& logicCredit);

    // The credit every draw of that many cards gives.
    static std::int32_t FixCredit(std::int32_t drawCount);
    // The duplicates' credit: creditBonusRate x grade credit, summed in
    // single precision and truncated toward zero.
    static std::int32_t AddCredit(const std::vector<Duskwarden::Model::ProvideResult>& results);

    GachaOpenLock* p_openLock() const { return _openLock.Get(); }
    GachaProductQueue* p_productQueue() const { return _productQueue.Get(); }
    GachaResult* p_result() const { return _result.Get(); }
    pf::Animator* p_animator() const { return _animator.Get(); }
    pf::SceneObject* p_skipButton() const { return _skipButton.Get(); }
    pf::SceneObject* p_creditTotal() const { return _totalCreditObject.Get(); }
    pf::ui::Label* p_creditTotalLabel() const { return _totalCreditLabel.Get(); }
    pf::ui::Label* p_logicCreditLabel() const { return _logicCreditLabel.Get(); }
    std::int32_t p_fixCredit() const { return _fixCredit; }
    std::int32_t p_addCredit() const { return _addCredit; }
    std::int32_t p_creditTotalValue() const { return _fixCredit + _addCredit; }
    bool p_isClosing() const { return _closing; }
    bool p_isResultShown() const { return _resultShown; }
    bool p_isPurchasing() const { return _purchasing; }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    void OpenDraw();
    void OnPurchased(const std::shared_ptr<ZuPurchaseManager::PurchaseResult>& res);
    void OnPurchaseFailed();
    void StopWatchingFailure();
    // Back to the reserved research tab, else where the draw was opened from.
    void ReturnToResearch();
    pf::Routine Opening(bool anyGold);
    pf::Routine TotalCreditCounting(float duration);

    std::optional<Duskwarden::Model::Product> _product;
    pf::Ref<GachaOpenLock> _openLock;
    pf::Ref<GachaProductQueue> _productQueue;
    pf::Ref<GachaResult> _result;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::SceneObject> _skipButton;
    pf::Ref<pf::SceneObject> _totalCreditObject;
    pf::Ref<pf::ui::Label> _totalCreditLabel;
    pf::Ref<pf::ui::Label> _logicCreditLabel;
    pf::RoutineHandle _openingRoutine;
    pf::EventToken _failureToken;
    ZuE_GACHA_TYPE _gachaType = ZuE_GACHA_TYPE::NONE;
    Duskwarden::Model::ZuE_ROULETTE_TYPE _rouletteType = Duskwarden::Model::ZuE_ROULETTE_TYPE::VORNPOINT_ROULETTE;
    std::int32_t _fixCredit = 0;
    std::int32_t _addCredit = 0;
    bool _closing = false;
    bool _drawing = false;
    bool _resultShown = false;
    bool _purchasing = false;
    ZuE_UI_SCENE _returnScene = ZuE_UI_SCENE::L_Technology;
    ZuE_UI_PART _returnPart = ZuE_UI_PART::None;
};
