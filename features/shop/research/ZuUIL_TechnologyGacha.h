#pragma once
// The research draw screen (L_TechnologyGacha, "UIL_TechnologyGacha"): the
// scanner box that buys the chosen draw product when held, the reveals of
// the drawn items one by one, and the result panel with the credits that
// duplicates pay back.
//
// - Opening the screen makes the box ready, plays "Gacha_Reset" and the
//   draw music. The screen it was opened from is where CloseGacha (the
//   result's confirm button, or the back key) returns.
// - PurchaseGacha buys the product set with SetGachaProduct through
//   ZuPurchaseManager::Purchase, whose request shows the loading overlay
//   until the reply. With results, the reveals start, the result panel is
//   filled, and after 1 s the opening plays ("gacha_ok", or with an S or SS
//   item one chance in two of "gacha_ok_gold"). Without them it logs "No
//   gacha purchase result" and stops.
// - The result step runs once a draw, after the last reveal or from the
//   skip button: "Gacha_Result", the skip button hidden, the result panel
//   shown; for the season and Zovuza draws the credit total (the product's
//   draw count x 10 plus every duplicate's credits) counts up before the
//   confirm button shows, for the other draws the total stays hidden and
//   the confirm button shows at once.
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
//   did.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/records/ProvideResult.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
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
    static constexpr const char* CREDIT_TOTAL_PATH = "GachaRoot/MainContent/Result/CreditTotal";
    static constexpr float OPEN_WAIT = 1.0f;
    static constexpr float CREDIT_COUNT_TIME = 1.0f;
    static constexpr std::int32_t FIXED_CREDIT_PER_DRAW = 10;

    static void BuildTemplate(pf::SceneObject& root);
    static void RegisterType();

    void SetGachaProduct(const Duskwarden::Model::Product& product);
    const std::optional<Duskwarden::Model::Product>& p_gachaProduct() const { return _product; }
    void PurchaseGacha();
    void CloseGacha();
    // The skip button: straight to the result step.
    void OnClickSkip();

    // The credit total of a draw of that many items with these results.
    static std::int32_t CreditTotal(std::int32_t drawCount, const std::vector<Duskwarden::Model::ProvideResult>& results);

    GachaOpenLock* p_openLock() const { return _openLock.Get(); }
    GachaProductQueue* p_productQueue() const { return _productQueue.Get(); }
    GachaResult* p_result() const { return _result.Get(); }
    pf::Animator* p_animator() const { return _animator.Get(); }
    pf::SceneObject* p_skipButton() const { return _skipButton.Get(); }
    pf::SceneObject* p_creditTotal() const { return _creditTotal.Get(); }
    pf::ui::Label* p_creditTotalLabel() const { return _creditTotalLabel.Get(); }
    std::int32_t p_creditTotalValue() const { return _creditTotalValue; }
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
    void ShowResultStep();
    bool ShowsCreditTotal() const;
    pf::Routine Opening(bool anyGold);
    pf::Routine CountCredit(std::int32_t total);

    std::optional<Duskwarden::Model::Product> _product;
    pf::Ref<GachaOpenLock> _openLock;
    pf::Ref<GachaProductQueue> _productQueue;
    pf::Ref<GachaResult> _result;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::SceneObject> _skipButton;
    pf::Ref<pf::SceneObject> _creditTotal;
    pf::Ref<pf::ui::Label> _creditTotalLabel;
    pf::RoutineHandle _openingRoutine;
    pf::EventToken _failureToken;
    std::int32_t _creditTotalValue = 0;
    bool _drawing = false;
    bool _resultShown = false;
    bool _purchasing = false;
    ZuE_UI_SCENE _returnScene = ZuE_UI_SCENE::L_Technology;
    ZuE_UI_PART _returnPart = ZuE_UI_PART::None;
};
