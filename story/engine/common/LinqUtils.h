#pragma once
// Ordering and list helpers.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "platform/lib/Random.h"
#include "story/engine/common/EqualityComparers.h"

namespace Kestrova {

class LinqUtils {
public:
    LinqUtils() = delete;

    // Every item after all the items it depends on, depth first; items with
    // no relation keep the order in which they were first reached. A cycle is
    // logged as a warning (naming `elementTypeName`, the item type's short
    // name by default) and broken where it closes: the ordering goes on.
    template <class T, class Hash = std::hash<T>>
    static std::vector<T> TopologicalOrder(const std::vector<T>& source,
                                           const std::function<std::vector<T>(const T&)>& dependencies,
                                           const std::string& elementTypeName = pf::ShortTypeName(typeid(T))) {
        enum class Mark { InProgress, Done };
        std::unordered_map<T, Mark, Hash> marks;
        std::vector<T> result;
        std::function<void(const T&)> visit = [&](const T& item) {
            if (auto found = marks.find(item); found != marks.end()) {
                if (found->second == Mark::InProgress) {
                    ZuLogger::LogWarning("Cyclic dependency found while performing topological ordering of " +
                                         elementTypeName + ".");
                }
                return;
            }
            marks.emplace(item, Mark::InProgress);
            if (dependencies) {
                for (const T& dependency : dependencies(item)) visit(dependency);
            }
            marks[item] = Mark::Done;
            result.push_back(item);
        };
        for (const T& item : source) visit(item);
        return result;
    }

    template <class List>
    static bool IsIndexValid(const List& list, long long index) {
        return index >= 0 && !list.empty() && index < static_cast<long long>(list.size());
    }

    // The last item, or the last that matches; nothing when none matches.
    template <class T>
    static void RemoveLastItem(std::vector<T>* list, const std::function<bool(const T&)>& predicate = {}) {
        if (!list || list->empty()) return;
        for (std::size_t i = list->size(); i-- > 0;) {
            if (!predicate || predicate((*list)[i])) {
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    // An element picked with the engine's uniform integer random in [0, count).
    template <class T>
    static std::optional<T> Random(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(list.size())))];
    }

    // Without duplicates by a property, the first of each group kept in order.
    template <class T, class Property, class Equal = std::equal_to<>>
    static std::vector<T> DistinctBy(const std::vector<T>& items, Property property, Equal equal = {}) {
        std::vector<T> kept;
        for (const T& item : items) {
            bool duplicate = false;
            for (const T& earlier : kept) {
                if (equal(property(earlier), property(item))) {
                    duplicate = true;
                    break;
                }
            }
            if (!duplicate) kept.push_back(item);
        }
        return kept;
    }

    // The hash ArrayEqualityComparer gives: 0 for a missing array.
    template <class T>
    static std::int32_t GetArrayHashCode(const std::vector<T>* array) {
        return ArrayEqualityComparer<T>::GetHashCode(array);
    }
    template <class T>
    static std::int32_t GetArrayHashCode(const std::vector<T>& array) {
        return ArrayEqualityComparer<T>::GetHashCode(&array);
    }

    // The item's index over the count (-1/count when absent).
    template <class T>
    static float ProgressOf(const std::vector<T>& list, const T& item) {
        long long index = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == item) {
                index = static_cast<long long>(i);
                break;
            }
        }
        return static_cast<float>(index) / static_cast<float>(list.size());
    }

    template <class T>
    static std::vector<T>& Swap(std::vector<T>& list, std::size_t a, std::size_t b) {
        std::swap(list.at(a), list.at(b));
        return list;
    }
};

} // namespace Kestrova
