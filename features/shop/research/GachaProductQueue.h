#pragma once
// The product area of the research draw screen: the drawn items revealed one
// at a time, each with the reveal animation of its grade.
//
// - PlayGacha queues every result's goods in list order, choosing each
//   one's reveal trigger as it is queued (A "gacha_purple"; S and SS
//   "gacha_gold" or "gacha_gold_fake", one chance in two; any other grade
//   "gacha_blue"), and opens the first at once when nothing was showing.
// - A tap on a revealing item completes it; a tap on a revealed item opens
//   the next; the tap after the last calls onGachaFinished, once.
// - Results without draw goods are left out with a log line: nothing could
//   be shown of them.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/ProductTableRecords.h"
#include "data/records/ProvideResult.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Animator;
class Random;
} // namespace pf
class GachaShowEffect;

class GachaProductQueue : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(State, int, (Init, 0), (Idle, 1), (Busy, 2));

    static constexpr const char* GACHA_BLUE = "gacha_blue";
    static constexpr const char* GACHA_PURPLE = "gacha_purple";
    static constexpr const char* GACHA_GOLD = "gacha_gold";
    static constexpr const char* GACHA_PURPLE_FAKE = "gacha_purple_fake";
    static constexpr const char* GACHA_GOLD_FAKE = "gacha_gold_fake";
    static constexpr const char* SHOW_EFFECT_PATH = "Main_Panel/Texture_White";

    class GachaProductInfo {
    public:
        explicit GachaProductInfo(Duskwarden::Model::RouletteGoods goods);
        const Duskwarden::Model::RouletteGoods& GetGoods() const { return goods; }
        const std::string& GetEffectTrigger() const { return effect; }

        // The generator every item's gold choice draws from; tests seed it.
        static pf::Random& SharedRandom();
        static void SeedSharedRandom(std::uint64_t seed);

    private:
        Duskwarden::Model::RouletteGoods goods;
        std::string effect;
    };

    static void RegisterType();

    void Clear();
    void PlayGacha(const std::vector<Duskwarden::Model::ProvideResult>& results);
    // The tap on the product area.
    void OnClick();
    void FinishGacha();

    std::function<void()> onGachaFinished;

    State p_state() const { return state; }
    std::size_t p_queued() const { return gachaProductQueue.size(); }
    GachaShowEffect* p_showEffect() const { return gachaShowEffect.Get(); }
    // The trigger of the item opened last; empty before the first.
    const std::string& p_lastTrigger() const { return lastTrigger; }

    void Awake() override;

private:
    void Init();
    void OpenNextProduct();
    bool LoadNextProductInfo();
    void SetTrigger(const std::string& trigger);

    std::deque<GachaProductInfo> gachaProductQueue;
    State state = State::Init;
    pf::Ref<pf::Animator> animator;
    pf::Ref<GachaShowEffect> gachaShowEffect;
    std::string lastTrigger;
};
