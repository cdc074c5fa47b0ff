#pragma once
// Collection helpers: shuffling, for-each over any sequence, insert-or-update
// for maps and nested maps, and keeping a list of views in step with a list
// of data.
//
// The map helpers take any map with key_type, mapped_type, find, end and
// operator[] (std::unordered_map, std::map, pf::OrderedMap).
//
// Decided:
// - Shuffle works on a list the caller holds (a reference), so the missing
//   list it had to survive cannot occur; the draws are a Fisher-Yates walk
//   from the end: while n > 1, k = Next(n), n = n - 1, swap items k and n.
// - One generator serves every shuffle, seeded from the system on first use;
//   tests put a scripted one in its place (SetRandom).
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lib/Random.h"

class LinqExtension {
public:
    LinqExtension() = delete;

    static pf::Random& Random() {
        std::unique_ptr<pf::Random>& slot = RandomSlot();
        if (!slot) slot = std::make_unique<pf::Random>();
        return *slot;
    }
    // Empty puts back a system-seeded generator on next use (tests).
    static void SetRandom(std::unique_ptr<pf::Random> random) { RandomSlot() = std::move(random); }

    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        pf::Random& random = Random();
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(random.Next(static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
        return list;
    }

    // Shuffles, then the items that satisfy `match`, in shuffled order.
    template <class T, class Match>
    static std::vector<T> Shuffle(std::vector<T>& list, Match&& match) {
        Shuffle(list);
        std::vector<T> out;
        for (const T& item : list)
            if (match(item)) out.push_back(item);
        return out;
    }

    // `action` on every item in order; no call when `action` is empty.
    template <class Sequence, class Action>
    static Sequence& ForEach(Sequence& sequence, Action&& action) {
        if constexpr (IsNullable<std::remove_cvref_t<Action>>::value) {
            if (!action) return sequence;
        }
        for (auto& item : sequence) action(item);
        return sequence;
    }

    // key -> value, added when missing, replaced when present.
    template <class Map>
    static void AutoAdd(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
        map[key] = value;
    }
    // Appends to the key's list; a missing key gets a list of that one value.
    template <class Map>
        requires requires(typename Map::mapped_type list) { list.push_back(std::declval<typename Map::mapped_type::value_type>()); }
    static void AutoAdd(Map& map, const typename Map::key_type& key,
                        const typename Map::mapped_type::value_type& value) {
        map[key].push_back(value);
    }
    // Outer key missing: a new inner map of innerKey -> value; else AutoAdd
    // on the inner map (replace).
    template <class Map>
    static void AutoAdd(Map& map, const typename Map::key_type& key,
                        const typename Map::mapped_type::key_type& innerKey,
                        const typename Map::mapped_type::mapped_type& value) {
        map[key][innerKey] = value;
    }

    // Adds `value` to the key's number, or adds the key with `value`.
    template <class Map>
        requires std::is_arithmetic_v<typename Map::mapped_type>
    static void AutoAccumulateAdd(Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type& value) {
        auto it = map.find(key);
        if (it == map.end()) map[key] = value;
        else it->second += value;
    }
    template <class Map>
        requires std::is_arithmetic_v<typename Map::mapped_type::mapped_type>
    static void AutoAccumulateAdd(Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type::key_type& innerKey,
                                  const typename Map::mapped_type::mapped_type& value) {
        AutoAccumulateAdd(map[key], innerKey, value);
    }

    // Adds 1 to the key's number, or adds the key with 1.
    template <class Map>
        requires std::is_arithmetic_v<typename Map::mapped_type>
    static void AutoIncreaseAdd(Map& map, const typename Map::key_type& key) {
        AutoAccumulateAdd(map, key, typename Map::mapped_type(1));
    }

    // Files `value` under the next number of the key's inner map (count + 1,
    // numbers from 1); a missing key gets an inner map of 1 -> value.
    template <class Map>
    static void AutoCountingAdd(Map& map, const typename Map::key_type& key,
                                const typename Map::mapped_type::mapped_type& value) {
        auto& inner = map[key];
        using Number = typename std::remove_reference_t<decltype(inner)>::key_type;
        inner[static_cast<Number>(inner.size() + 1)] = value;
    }

    // Appends createFunc() results to baseList until it is as long as
    // targetList; never removes.
    template <class B, class T, class Create>
    static void Sync(std::vector<B>& baseList, const std::vector<T>& targetList, Create&& createFunc) {
        while (baseList.size() < targetList.size()) baseList.push_back(createFunc());
    }

    // For each target item i: dataAction(base[i], target[i]) while base has an
    // item i, else clearAction(target[i]). Empty actions are not called.
    template <class B, class T>
    static void SyncForEach(std::vector<B>& baseList, std::vector<T>& targetList,
                            const std::function<void(std::type_identity_t<B>&, std::type_identity_t<T>&)>& dataAction,
                            const std::function<void(std::type_identity_t<T>&)>& clearAction) {
        for (std::size_t i = 0; i < targetList.size(); ++i) {
            if (i < baseList.size()) {
                if (dataAction) dataAction(baseList[i], targetList[i]);
            } else if (clearAction) {
                clearAction(targetList[i]);
            }
        }
    }

private:
    // Actions that may be empty: a std::function or a function pointer.
    template <class A>
    struct IsNullable : std::is_pointer<A> {};
    template <class R, class... Args>
    struct IsNullable<std::function<R(Args...)>> : std::true_type {};

    static std::unique_ptr<pf::Random>& RandomSlot() {
        static std::unique_ptr<pf::Random> random;
        return random;
    }
};
