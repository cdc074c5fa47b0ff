#pragma once
// The registry of screen markers: for a class or a skill, the marker it
// carries (core/app/markers/), with the answers cached. The battle UI
// service, the field-skill panel, the list widgets and the sound manager ask
// it for the templates their code does not name.
//
// - GetIngameUIAttributeInfo and GetScrollViewItemTemplates: a class's name
//   found in its cache is answered from there; otherwise the marked classes
//   are walked and a found marker is stored under the name. A class without
//   the marker gives none (the empty text) and is not stored, so the next
//   call walks again.
// - GetFieldSkillSubPanelAttributeInfo: skill NONE traces "skill is NONE";
//   else the cache per skill, else the first field-skill marker in class
//   order whose skills hold the skill, stored. None found: the empty result,
//   not stored.
// - GetSelectSoundManagerType: type NONE traces "type is NONE" and gives
//   none; no list gives none; otherwise a new list of the players whose own
//   class carries a sound-player marker of that type (none does).
// The caches only grow: the markers are fixed, so an answer never goes stale.
//
// Decided:
// - The markers are one constant table of declarations here, each class
//   known by its plain name without namespace (the key of the caches too):
//   the marked classes live in modules above the core and C++ keeps no list
//   of a program's classes to search. A class is asked for by its C++ type
//   (its short type name) or by that name; two classes of one plain name are
//   one class to the registry.
// - The candidate classes are the table's classes, in its order. Walking a
//   constant table cannot fail, so there is no "class cannot be loaded"
//   trace.
// - The generic queries return vectors, which serve as their list forms.
//   GetSubClassTypes is not offered: nothing asks for it and the table
//   records no base classes.
// - A player of none in the sound players' list is skipped.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/app/markers/OptionalDependencyAttribute.h"
#include "core/app/markers/ZuBattleUIAttribute.h"
#include "core/app/markers/ZuFieldSkillPanelAttribute.h"
#include "core/app/markers/ZuScrollViewItemAttribute.h"
#include "core/app/markers/ZuSoundManagerAttribute.h"

namespace dw {

using ScreenMarker = std::variant<ZuBattleUIAttribute, ZuFieldSkillPanelAttribute, ZuScrollViewItemAttribute,
                                  ZuSoundManagerAttribute, OptionalDependencyAttribute>;

// One marked class: its plain name and its markers in declared order.
struct MarkedClass {
    std::string name;
    std::vector<ScreenMarker> markers;
};

// The declarations, in class order.
const std::vector<MarkedClass>& MarkedClasses();

// The plain name of a C++ type, without namespace or enclosing class.
std::string PlainClassName(const std::type_info& type);

} // namespace dw

class ZuAttributeManager : public ZuSingleton<ZuAttributeManager> {
public:
    // The four values of a field-skill sub-panel; the empty result is ("",
    // false, NORMAL, no skills).
    struct FieldSkillSubPanelInfo {
        std::string templates;
        bool isHideTooltip = false;
        ZuE_FrameType frameType = ZuE_FrameType::NORMAL;
        std::vector<int> skills;
        bool operator==(const FieldSkillSubPanelInfo&) const = default;
    };

    // --- generic queries over a marker kind M ---
    // The candidate classes.
    const std::vector<std::string>& GetTypes();
    // The classes that carry M themselves.
    template <class M>
    std::vector<std::string> GetAttributeTypes() const {
        std::vector<std::string> types;
        for (const dw::MarkedClass& marked : dw::MarkedClasses())
            if (First<M>(marked)) types.push_back(marked.name);
        return types;
    }
    // For every class that carries M, its first M.
    template <class M>
    std::vector<const M*> GetAttribute() const {
        std::vector<const M*> found;
        for (const dw::MarkedClass& marked : dw::MarkedClasses())
            if (const M* marker = First<M>(marked)) found.push_back(marker);
        return found;
    }
    // For every class that carries M, all its M.
    template <class M>
    std::vector<std::vector<const M*>> GetAllAttributes() const {
        std::vector<std::vector<const M*>> found;
        for (const dw::MarkedClass& marked : dw::MarkedClasses()) {
            std::vector<const M*> own;
            for (const dw::ScreenMarker& marker : marked.markers)
                if (const M* m = std::get_if<M>(&marker)) own.push_back(m);
            if (!own.empty()) found.push_back(std::move(own));
        }
        return found;
    }

    // --- cached lookups ---
    // None when the class carries no battle UI marker.
    const ZuBattleUIAttribute* GetIngameUIAttributeInfo(std::string_view className);
    const ZuBattleUIAttribute* GetIngameUIAttributeInfo(const std::type_info& type) {
        return GetIngameUIAttributeInfo(dw::PlainClassName(type));
    }
    template <class T>
    const ZuBattleUIAttribute* GetIngameUIAttributeInfo() {
        return GetIngameUIAttributeInfo(typeid(T));
    }

    // The empty text when the class carries no list-item marker.
    std::string GetScrollViewItemTemplates(std::string_view className);
    std::string GetScrollViewItemTemplates(const std::type_info& type) {
        return GetScrollViewItemTemplates(dw::PlainClassName(type));
    }
    template <class T>
    std::string GetScrollViewItemTemplates() {
        return GetScrollViewItemTemplates(typeid(T));
    }

    // skill: a Duskwarden.Model.Skill value.
    FieldSkillSubPanelInfo GetFieldSkillSubPanelAttributeInfo(int skill);

    // P: a polymorphic sound player class; each player is judged by its own
    // (dynamic) class.
    template <class P>
    std::optional<std::vector<P*>> GetSelectSoundManagerType(ZuE_SoundManagerType type,
                                                             const std::vector<P*>* players) const {
        if (!AcceptsSoundManagerType(type) || !players) return std::nullopt;
        std::vector<P*> selected;
        for (P* player : *players)
            if (player && SoundManagerTypeOf(typeid(*player)) == type) selected.push_back(player);
        return selected;
    }

    // The caches, for inspection.
    const std::unordered_map<int, const ZuFieldSkillPanelAttribute*>& p_cachedFieldSkillSubPanelDic() const {
        return _cachedFieldSkillSubPanelDic;
    }
    const std::map<std::string, std::string, std::less<>>& p_cachedScrollViewItem() const {
        return _cachedScrollViewItem;
    }
    const std::map<std::string, const ZuBattleUIAttribute*, std::less<>>& p_cachedIngameUIDic() const {
        return _cachedIngameUIDic;
    }

private:
    friend class ZuSingleton<ZuAttributeManager>;
    ZuAttributeManager() = default;

    template <class M>
    static const M* First(const dw::MarkedClass& marked) {
        for (const dw::ScreenMarker& marker : marked.markers)
            if (const M* m = std::get_if<M>(&marker)) return m;
        return nullptr;
    }
    // False (after the trace) for NONE.
    static bool AcceptsSoundManagerType(ZuE_SoundManagerType type);
    // The type of the class's first sound-player marker, or none.
    static std::optional<ZuE_SoundManagerType> SoundManagerTypeOf(const std::type_info& type);

    std::optional<std::vector<std::string>> _cachedClasses;
    std::unordered_map<int, const ZuFieldSkillPanelAttribute*> _cachedFieldSkillSubPanelDic;
    std::map<std::string, std::string, std::less<>> _cachedScrollViewItem;
    std::map<std::string, const ZuBattleUIAttribute*, std::less<>> _cachedIngameUIDic;
};
