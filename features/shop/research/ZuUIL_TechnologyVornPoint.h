#pragma once
// The point draw's card screen (L_TechnologyVornPoint, "UIL_TechnologyVornPoint").
// The tab hands it the draw kind and product right after switching here; the
// screen sends the draw (the free draw's own path, or the purchase for one
// or six), and the player touches the face-down cards to reveal the results
// in server order. A one-draw locks the other cards after the first touch
// and announces its reward in the reward popup; a six-draw offers "Skip All"
// once every card is ready and ends with an OK box. Then "Button_Skip"
// becomes the OK button, which, like the back key, returns to the research
// room's point tab.
//
// Decided:
// - The back key is consumed only while there is something to lose: once the
//   draw's results are in and until the OK button is up. A draw whose reply
//   never comes (a lost free-draw reply, a refused or lost purchase) leaves
//   the screen without results, and the back key then leads out.
// - A reply that arrives after the screen was left (or after another draw
//   started) is not shown: the grant is the player's all the same (the
//   request applies it to the inventory), and showing it on a screen the
//   player left would revive a finished draw.
// - A six-draw with fewer results than cards shows the cards without a
//   result as already shown (nothing to reveal there), so the draw can end;
//   a touch on such a card does nothing.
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

class ZuUIButton;
class ZuUIL_TechnologyVornPoint_Item;

class ZuUIL_TechnologyVornPoint : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_TechnologyVornPoint";
    static constexpr const char* SKIP_BUTTON = "Button_Skip";
    static constexpr int CARD_COUNT = 6;

    // Mirrors the tab's draw kinds: the value of Six is the product amount.
    enum class ZuE_GACHA_TYPE { Free = 0, One = 1, Six = 6 };

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(ZuE_GACHA_TYPE kind, const Duskwarden::Model::Product& product);
    void SelectItem(ZuUIL_TechnologyVornPoint_Item* card);
    void ShowOKButton();
    void OnClick_Btn_Skip();
    void OnClick_Btn_Close();
    void Clear();

    bool p_isAllShow() const { return _isAllShow; }
    ZuE_GACHA_TYPE p_gachaType() const { return _gachaType; }
    bool p_isExistPotentialSkill() const { return _isExistPotentialSkill; }
    const std::vector<Duskwarden::Model::ProvideResult>& p_results() const { return _roulletResultList; }
    const std::vector<pf::Ref<ZuUIL_TechnologyVornPoint_Item>>& p_items() const { return _items; }
    ZuUIButton* p_skipButton() const { return _skipBtn.Get(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    void SendDraw();
    void TakeResults(std::vector<Duskwarden::Model::ProvideResult> results);
    void OnPurchaseReply(const std::shared_ptr<ZuPurchaseManager::PurchaseResult>& res);
    void StopWatchingFailure();
    void SetSkipAction(bool close);
    bool SkipShown() const;
    int IndexOf(const ZuUIL_TechnologyVornPoint_Item* card) const;
    pf::Routine WatchOne();
    pf::Routine WatchSix();

    std::vector<pf::Ref<ZuUIL_TechnologyVornPoint_Item>> _items;
    pf::Ref<ZuUIButton> _skipBtn;
    std::optional<Duskwarden::Model::Product> _rouletteProduct;
    std::vector<Duskwarden::Model::ProvideResult> _roulletResultList;
    bool _isAllShow = false;
    bool _isExistPotentialSkill = false;
    bool _skipCloses = false;
    ZuE_GACHA_TYPE _gachaType = ZuE_GACHA_TYPE::Free;
    // Counts the draws: a reply belongs to the draw that sent it.
    std::uint32_t _drawSerial = 0;
    pf::EventToken _failureToken;
};
