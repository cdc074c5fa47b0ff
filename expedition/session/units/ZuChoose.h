#pragma once
// Weighted random choices of the expedition: whether a chance comes true,
// which of a few candidates is picked, which several are drawn. Stateless;
// every draw is one real number in [0, 1] (both ends possible) from the
// engine's shared generator, so draws interleave with the rest of the game.
#include <any>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class ZuChoose {
public:
    // A weighted entry; weights need not add up to 1.
    struct ZuChoosObject {
        ZuChoosObject(float prob, std::any data) : prob(prob), data(std::move(data)) {}
        ZuChoosObject(float prob, std::any data, std::any data2)
            : prob(prob), data(std::move(data)), data2(std::move(data2)) {}
        float prob = 0;
        std::any data;
        std::any data2;
    };

    ZuChoose() = delete;

    // Note for callers: the bare-weight forms sort the list ascending and
    // answer an index into THAT order, not into the order the caller wrote.
    // A caller holding candidates parallel to its weights gets its first
    // candidate with the chance of the smallest weight, and so on: the battle
    // relies on this as it stands (its 0.4/0.6 turn pick, its 0.6/0.4 card
    // pick), so it is kept; see the tests for what each order yields.
    //
    // Sorts the caller's list in place; the index whose running sum first
    // reaches draw x total. No index (empty list, total above the sum): an
    // error line and 0.
    static int Choose(std::vector<float>& list, float total);
    // The same with total = the list's sum; the list is sorted in place.
    static int Choose(std::vector<float>& list);
    // The same on a copy: the caller's weights keep their order.
    static int Choose(std::span<const float> array);
    static int Choose(std::initializer_list<float> array) { return Choose(std::span<const float>(array)); }
    // True with probability prob (always above 1, never below 0).
    static bool Choose(float prob);

    // count indices, each from its own Choose (the list ends sorted; the
    // indices refer to that order). Without duplicates: none when the list
    // holds fewer than count weights; distinct indices in order of first
    // appearance, and only as many as can come up (the positive weights, or
    // index 0 when none is positive), so the result may be shorter than count
    // instead of drawing for ever.
    static std::optional<std::vector<int>> ChooseMultiple(std::vector<float>& weights, int count, bool duplicate);

    // The entry whose running sum, in list order (not sorted), first reaches
    // draw x total; none for an empty list, and none with an error line when
    // no entry qualifies. With every weight 0 the first entry.
    static const ZuChoosObject* Choose(std::span<const ZuChoosObject> entries);
    // As the index form: without duplicates none when fewer than count
    // entries, distinct entries (by identity) in order of first appearance,
    // no more than can come up.
    static std::optional<std::vector<const ZuChoosObject*>> ChooseMultiple(std::span<const ZuChoosObject> entries,
                                                                          int count, bool duplicate);
};
