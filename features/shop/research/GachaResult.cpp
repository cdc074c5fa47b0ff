/*
 * Fills the draw's result panel and shows it, in separate steps. Init must run first, as it finds
 * the child objects the other methods write to; a child it does not find stays empty and is passed
 * over later. SetResult picks the single card or the multi-draw panel by the number of results and
 * fills it, and ShowResult then switches on the whole panel.
 */
#include "features/shop/research/GachaResult.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "features/shop/research/GachaResultItem.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"

void GachaResult::RegisterType() {
    pf::TypeRegistry::Register<GachaResult, pf::ScriptBehaviour>("GachaResult")
        .Method("CloseGacha", &GachaResult::CloseGacha);
}

pf::SceneObject* GachaResult::p_one() const { return one.Get(); }
pf::SceneObject* GachaResult::p_eleven() const { return eleven.Get(); }

void GachaResult::Init() {
    pf::Transform* root = transform();
    pf::Transform* oneT = root->Find("One");
    one = pf::Ref<pf::SceneObject>(oneT ? oneT->gameObject() : nullptr);
    oneResult = pf::Ref<GachaResultItem>(one ? one->GetComponentInChildren<GachaResultItem>(true) : nullptr);
    pf::Transform* elevenT = root->Find("Eleven");
    eleven = pf::Ref<pf::SceneObject>(elevenT ? elevenT->gameObject() : nullptr);
    // Cleared first, so that a second Init does not list each card twice. The order in which the
    // cards are found decides which result each one gets.
    elevenResult.clear();
    if (eleven)
        for (GachaResultItem* card : eleven->GetComponentsInChildren<GachaResultItem>(true))
            elevenResult.emplace_back(card);
    pf::Transform* confirm = root->Find("Confirm");
    _confirmButton = pf::Ref<pf::SceneObject>(confirm ? confirm->gameObject() : nullptr);
}

void GachaResult::SetResult(const std::vector<Duskwarden::Model::ProvideResult>& results) {
    // An empty list leaves both panels and their cards as the last draw set them.
    if (results.empty()) {
        ZuLogger::LogError("Empty goodList");
        return;
    }
    if (results.size() == 1)
        SetSingleProduct(results.front());
    else
        SetMultipleProduct(results);
}

void GachaResult::SetSingleProduct(const Duskwarden::Model::ProvideResult& result) {
    // The panel is hidden while its card is filled and shown last: the card's OnEnable plays the
    // credit animation only if the credit effect is already on by then.
    if (one) one->SetActive(false);
    if (eleven) eleven->SetActive(false);
    if (GachaResultItem* card = oneResult.Get()) {
        card->SetGoods(result.rouletteGoods ? &*result.rouletteGoods : nullptr);
        // Must follow SetGoods, which switches the credit effect off and stores the grade that the
        // credit is read from.
        if (result.isDuplication) card->SetCreditReward(true, result.creditBonusRate);
    }
    if (one) one->SetActive(true);
}

void GachaResult::SetMultipleProduct(const std::vector<Duskwarden::Model::ProvideResult>& results) {
    if (one) one->SetActive(false);
    if (eleven) eleven->SetActive(false);
    // Cards beyond the number of results stay hidden, even if a larger draw filled them before.
    for (const pf::Ref<GachaResultItem>& card : elevenResult)
        if (card) card->Reset();
    // Last index to fill: 11 results give 10, 15 results give 11. The loop also passes over an
    // index that has no card.
    const int last = std::min(static_cast<int>(results.size()) - 1, MAX_MULTIPLE - 1);
    if (static_cast<int>(results.size()) > static_cast<int>(elevenResult.size()))
        ZuLogger::LogError(pf::Format("[GachaResult] {0} results for {1} cards: the rest are not laid out",
                                      results.size(), elevenResult.size()));
    for (int i = last; i >= 0; --i) {
        if (i >= static_cast<int>(elevenResult.size()) || !elevenResult[static_cast<std::size_t>(i)]) continue;
        GachaResultItem* card = elevenResult[static_cast<std::size_t>(i)].Get();
        const Duskwarden::Model::ProvideResult& result = results[static_cast<std::size_t>(i)];
        card->SetGoods(result.rouletteGoods ? &*result.rouletteGoods : nullptr);
        if (result.isDuplication) card->SetCreditReward(true, result.creditBonusRate);
    }
    if (eleven) eleven->SetActive(true);
}

void GachaResult::ShowResult() {
    ZuSoundManager::Instance().StopFx();
    gameObject()->SetActive(true);
}

void GachaResult::ShowConfirmButton(bool active) {
    if (_confirmButton) _confirmButton->SetActive(active);
}

void GachaResult::CloseGacha() {
    if (auto* screen = ZuUIManager::Instance().p_technologyGachaUI()) screen->CloseGacha();
}
