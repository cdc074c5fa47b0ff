#pragma once
// The first view of a spectated battle: the island minimap, the live log and
// three buttons that reveal the corpses, wild animals and traps of every area.
// The model has already changed when an action reaches the panel: it only
// turns each released action into log lines (one, or one per victim for a
// death without a killer) and forwards the map actions to the minimap and to
// the detail view's area-effect layer.
//
// Its subscriptions hold for the panel's whole life, open or closed, so the
// log keeps growing while the detail view is shown.
//
// Decided:
// - An action's victim list is never absent in the record, only empty: an
//   empty list reads as absent (a kill with no victims is a death without a
//   killer).
// - A wild-animal kill carries no death reason, so one without a killer or
//   without victims writes no line.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/views/SpectateLogPanel.h"

namespace pf {
class Texture;
namespace ui {
class Atlas;
}
}
class Spectator_Minimap;
struct FieldTypeData;

class SpectatorDefaultPanel : public Ingame_Panel<SpectatorDefaultPanel> {
public:
    // The panel's parts: "Minimap" (Spectator_Minimap), "LogPanel" (the live
    // log), the reveal buttons "Btn_Corpse", "Btn_Mob" and "Btn_Trap". Starts
    // hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // The hub's OnReceiveLog: the log lines, then the death marks of a
    // player kill.
    void ReceiveMessage(const Duskwarden::Model::BattleActionSet& action);
    void UpdateLog(const Duskwarden::Model::BattleActionSet& action);
    void OnClickCorpseButton();
    void OnClickMobButton();
    void OnClickTrapButton();

    // The display name of a unit: the known player's nickname, else the wild
    // animal's name on the spectated map, else empty.
    static std::string GetName(const Duskwarden::Model::UnitInfo& unit);
    static std::string GetNames(const std::vector<Duskwarden::Model::UnitInfo>& units);
    static std::string GetNames(const std::vector<std::int32_t>& monsterClasses);
    // The unit's event picture, or none. Each skin's and each wild animal's
    // picture is looked up once for the panel's life, found or not: a
    // missing one costs one lookup and its one line, not one per action.
    pf::Texture* GetTexture(const Duskwarden::Model::UnitInfo& unit);
    std::vector<SpectateLogPicture> GetTextures(const std::vector<Duskwarden::Model::UnitInfo>& units);
    // Empty when no class has a row.
    std::vector<SpectateLogPicture> GetTextures(const std::vector<std::int32_t>& monsterClasses);

    pf::Ref<Spectator_Minimap> minimap;
    pf::Ref<SpectateLogPanel> logPanel;
    // By handle: the asset unload of a scene loaded after this panel's frees
    // the icon, so a kill line loads it while it is gone.

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void _OnRemove() override;

private:
    void AddLine(std::int64_t time, const std::string& text, const std::vector<SpectateLogPicture>* pictures);
    // An asset looked up once for the panel's life, and again only when one
    // that came was unloaded by a scene change: a missing one is not asked
    // for on every line.
    template <class T>
    struct CachedAsset {
        pf::Ref<T> asset;
        bool looked = false;
        bool found = false;
        template <class Load>
        T* Get(Load load) {
            if (!looked || (found && !asset)) {
                T* loaded = load();
                looked = true;
                found = loaded != nullptr;
                asset = pf::Ref<T>(loaded);
            }
            return asset.Get();
        }
    };
    std::map<std::string, CachedAsset<pf::ui::Atlas>> atlases_;
    pf::ui::Atlas* KitAtlas(const std::string& name);
    void AddAreaPicture(const FieldTypeData* area, std::vector<SpectateLogPicture>& pictures);

    // Keyed by skin and by wild-animal class, both bounded by the tables.
    std::map<std::int32_t, CachedAsset<pf::Texture>> skinPictures_;
    std::map<std::int32_t, CachedAsset<pf::Texture>> monsterPictures_;
    CachedAsset<pf::Texture> killTex_;
};
