/*
 * Turns one random number into a weighted pick: the number is scaled to the total weight, and the
 * first entry whose running sum reaches it wins. The bare-weight forms all end in the two-argument
 * Choose, which sorts first, while the entry form walks the caller's order. The ChooseMultiple
 * forms repeat these single draws, and without duplicates DrawDistinct discards repeats until
 * enough different results are in.
 */
#include "expedition/session/units/ZuChoose.h"

#include <algorithm>
#include <numeric>
#include <type_traits>

#include "core/log/ZuLogger.h"
#include "platform/lib/Random.h"

namespace {

constexpr const char* kNoResult = "확률이 이상하네? 여기까지 오면 안 됨";

// How many different results a no-repeat draw can ever collect: a weight of
// 0 past the first is never reached, and with no positive weight the first
// result comes up every time.
int Reachable(int positive) { return positive > 0 ? positive : 1; }

template <class Item, class Draw, class Key>
std::vector<Item> DrawDistinct(int count, int reachable, Draw draw, Key key) {
    // This cap is what ends the loop below. With weights {0, 0, 5} and count 3, Reachable gives 1,
    // so one result is collected; waiting for three could go on for ever. A count of 0 or less
    // gives an empty list.
    const int wanted = std::min(count, reachable);
    std::vector<Item> out;
    while (static_cast<int>(out.size()) < wanted) {
        Item item = draw();
        // Only the pointer form can signal a failed draw; an index draw reports 0, which looks
        // like any other result.
        if constexpr (std::is_pointer_v<Item>)
            if (!item) break; // the draw itself failed (and logged)
        const bool seen = std::any_of(out.begin(), out.end(), [&](const Item& o) { return key(o) == key(item); });
        if (!seen) out.push_back(item);
    }
    return out;
}

} // namespace

int ZuChoose::Choose(std::vector<float>& list, float total) {
    std::sort(list.begin(), list.end());
    // Weights {3, 1} are sorted to {1, 3}; with total 4 and a draw of 0.5 the target is 2, the
    // sums run 1, 4, and index 1 is returned, which was the caller's first weight.
    const float target = pf::EngineRandom::Value() * total;
    float sum = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        sum += list[i];
        if (sum >= target) return static_cast<int>(i);
    }
    ZuLogger::LogError(kNoResult);
    return 0;
}

int ZuChoose::Choose(std::vector<float>& list) {
    const float total = std::accumulate(list.begin(), list.end(), 0.0f);
    return Choose(list, total);
}

int ZuChoose::Choose(std::span<const float> array) {
    std::vector<float> copy(array.begin(), array.end());
    return Choose(copy);
}

bool ZuChoose::Choose(float prob) {
    const int index = Choose({prob, 1 - prob});
    // The index the weight prob took after the ascending sort.
    return prob >= 0.5f ? index == 1 : index == 0;
}

std::optional<std::vector<int>> ZuChoose::ChooseMultiple(std::vector<float>& weights, int count, bool duplicate) {
    if (duplicate) {
        std::vector<int> out;
        // The first draw sorts the list and later ones find it sorted, so all indices refer to one
        // order.
        for (int i = 0; i < count; ++i) out.push_back(Choose(weights));
        return out;
    }
    if (static_cast<int>(weights.size()) < count) return std::nullopt;
    const auto positive = static_cast<int>(std::count_if(weights.begin(), weights.end(), [](float w) { return w > 0; }));
    return DrawDistinct<int>(
        count, Reachable(positive), [&] { return Choose(weights); }, [](int i) { return i; });
}

const ZuChoose::ZuChoosObject* ZuChoose::Choose(std::span<const ZuChoosObject> entries) {
    if (entries.empty()) return nullptr;
    float total = 0;
    for (const ZuChoosObject& e : entries) total += e.prob;
    const float target = total * pf::EngineRandom::Value();
    float sum = 0;
    for (const ZuChoosObject& e : entries) {
        sum += e.prob;
        // The pointer leads into the caller's storage and is valid only as long as that is.
        if (sum >= target) return &e;
    }
    ZuLogger::LogError(kNoResult);
    return nullptr;
}

std::optional<std::vector<const ZuChoose::ZuChoosObject*>>
ZuChoose::ChooseMultiple(std::span<const ZuChoosObject> entries, int count, bool duplicate) {
    if (!duplicate && static_cast<int>(entries.size()) < count) return std::nullopt;
    if (duplicate) {
        std::vector<const ZuChoosObject*> out;
        // A draw that finds no entry is stored as a null pointer, so an empty list gives count
        // nulls.
        for (int i = 0; i < count; ++i) out.push_back(Choose(entries));
        return out;
    }
    const auto positive = static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const ZuChoosObject& e) { return e.prob > 0; }));
    return DrawDistinct<const ZuChoosObject*>(
        count, Reachable(positive), [&] { return Choose(entries); }, [](const ZuChoosObject* e) { return e; });
}
