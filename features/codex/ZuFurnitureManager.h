#pragma once
// The one model of the furniture placed in the player's rooms, made per
// login with the player state (ZuPlayerInfo.p_furnitureManager): the theme
// lab's furnishings drawn over the lobby background's "Furnitures" holder and an
// avatar lab's furnishings drawn inside the avatar room. It keeps one entry per
// placed furnishing, draws each as a texture widget at its furniture row's
// position, removes the older furnishings of a panel that a new furnishing overlaps,
// keeps a lab's drawing depths between MIN_DEPTH and MAX_DEPTH in panel
// order, pools released furnishings first-in first-out, and writes a lab's furnishings
// back into its record and onto the server (Commit). Adding and removing
// change only this model until a caller commits.
//
// The avatar room is not called from here: while it is shown it hands the
// model its two attach points and the maker of a furnishing's interaction spot
// (SetAvatarRoom). The lobby background is reached through the lobby
// overlay's dw::ILobbyBackground.
//
// Decided:
// - The depth sort is a stable sort on a strict order (panel, then sorting
//   order; entries without a row last), so equal keys keep the order in
//   which they were placed.
// - RemoveFurniture takes the found entry itself (and any other entry of
//   that lab with the same code) out of the placed list before releasing it,
//   so no row-less entry is ever left placed.
// - InitThemeFurniture destroys the pictures of the entries it forgets, and
//   a model that a new login replaces destroys its own; forgotten pictures
//   would otherwise stay drawn under their holders.
// - A save the server refuses puts the lab record's previous component list
//   back and, when that lab's furnishings are the ones shown, rebuilds them from
//   it, so the room shows what the server holds. A later commit of the same
//   lab wins over the earlier one's failure.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace pf {
class Component;
class SceneObject;
class Template;
class Transform;
namespace ui {
class TextureWidget;
}
} // namespace pf

// What the avatar room gives the model while it is shown.
struct ZuFurnitureAvatarRoom {
    // The room's p_backwardFurniture (panels up to 39, behind the avatars)
    // and p_forwardFurniture (panels from 40).
    pf::Ref<pf::SceneObject> backward;
    pf::Ref<pf::SceneObject> forward;
    // Adds to the interaction object the behaviour of the interact type with
    // its interaction position set, and gives it; none when the type has no
    // behaviour.
    std::function<pf::Component*(pf::SceneObject& interaction, Duskwarden::Model::InteractType type,
                                 pf::Vector2 position)>
        addInteraction;
};

class ZuFurnitureManager;

// The picture of one furnishing.
class ZuFurnitureInstnace {
public:
    using LabType = Duskwarden::Model::LabType;
    static constexpr const char* OCCERED_INST = "FurnitureInstnace";
    static constexpr const char* FREE_INST = "Free";
    static constexpr const char* TEXTURE_PATH = "Furniture";
    static constexpr const char* INTERACTION_TEMPLATE = "Interaction";

    explicit ZuFurnitureInstnace(const ZuFurnitureManager& owner);
    ZuFurnitureInstnace(const ZuFurnitureInstnace&) = delete;
    ZuFurnitureInstnace& operator=(const ZuFurnitureInstnace&) = delete;

    void LoadFurniture(LabType labType, const FurnitureType* row);
    void OnUpdateWebResource(LabType labType, const std::string& key, const FurnitureType* row);
    // Clears the texture, names the picture "Free", and takes down the
    // interaction spot; the picture object stays for reuse.
    void Release();
    // Touches the widget only when the depth differs.
    void SetDepth(int depth);
    int GetDepth() const;
    pf::Transform* GetTransfrom() const;
    // The widget's width and height.
    pf::Vector2 GetSize() const;
    // The widget's local position: the picture's centre once loaded.
    pf::Vector3 GetLocalPosition() const;

    pf::ui::TextureWidget* p_uiTexture() const { return _uiTexture.Get(); }
    pf::SceneObject* p_interactObject() const { return _interactObject.Get(); }
    pf::Component* p_interactComponent() const { return _interactComponent.Get(); }
    // Destroys the picture object (the model forgets this entry).
    void DestroyPicture();

private:
    // The picture, made again when a scene change destroyed it.
    pf::ui::TextureWidget* Widget();
    pf::SceneObject* HolderFor(LabType labType, const FurnitureType& row) const;
    void PlaceInteraction(pf::SceneObject& parent, const FurnitureType& row);

    const ZuFurnitureManager& _owner;
    pf::Ref<pf::ui::TextureWidget> _uiTexture;
    pf::Ref<pf::Template> _interactionTemplate;
    pf::Ref<pf::SceneObject> _interactObject;
    pf::Ref<pf::Component> _interactComponent;
};

// One placed or free furnishing.
class ZuFurnitureInfo {
public:
    using LabType = Duskwarden::Model::LabType;

    ZuFurnitureInfo(const ZuFurnitureManager& owner, LabType labType, std::int64_t labNum, const FurnitureType* row);

    void LoadFurnitrue(LabType labType, std::int64_t labNum, const FurnitureType* row);
    void OnUpdateWebResource(const std::string& key);
    void Release();
    // Panel, then sorting order; an entry without a row after every entry
    // with one. Negative, zero or positive as a comparison.
    int CompareTo(const ZuFurnitureInfo* other) const;

    LabType p_labType = LabType::NONE;
    std::int64_t p_labNum = 0;
    const FurnitureType* p_furnitureType = nullptr;
    std::unique_ptr<ZuFurnitureInstnace> instance;
};

class ZuFurnitureManager : public dw::IFurnitureManager, public SDRoomFurniture {
public:
    using LabType = Duskwarden::Model::LabType;
    using LabGoods = Duskwarden::Model::LabGoods;
    using InfoPtr = std::shared_ptr<ZuFurnitureInfo>;

    static constexpr int MIN_DEPTH = 100;
    static constexpr int MAX_DEPTH = 400;

    // No room for a furnishing's depth between its neighbours.
    class UnableDepthException : public std::runtime_error {
    public:
        UnableDepthException() : std::runtime_error("") {}
    };

    // The manager of the signed-in player; none before the login.
    static ZuFurnitureManager* Current();

    ZuFurnitureManager() = default;
    ZuFurnitureManager(const ZuFurnitureManager&) = delete;
    ZuFurnitureManager& operator=(const ZuFurnitureManager&) = delete;
    ~ZuFurnitureManager() override;

    // Forgets every entry (destroying their pictures) and every subscriber,
    // then builds the theme lab's furnishings.
    void InitThemeFurniture();
    void InitAvatarRoomFurniture(std::int64_t labNum) override;
    // Clear(AVATAR).
    void ClearAvatarRoomFurniture() override;
    // Clears the furnishings of the lab's type, then places the lab's furniture
    // in its component order when its background takes furniture.
    void InitFurniture(const LabGoods& lab);
    // Releases every entry of that lab type into the free queue; fires
    // nothing.
    void Clear(LabType labType);
    void AddFurniture(LabType labType, std::int64_t labNum, const FurnitureType* row);
    void RemoveFurniture(std::int64_t labNum, const FurnitureType* row);
    bool Exist(std::int64_t labNum, const FurnitureType* row) const;
    // Writes the lab's placed furnishings into its record and saves the record.
    void Commit(std::int64_t labNum) override;

    // The avatar room while it is shown (see the header's comment).
    void SetAvatarRoom(ZuFurnitureAvatarRoom room) { _avatarRoom = std::move(room); }
    const ZuFurnitureAvatarRoom& p_avatarRoom() const { return _avatarRoom; }

    // Fired after every add and every remove.
    std::vector<std::function<void()>> onFurnitureListUpdate;
    std::vector<InfoPtr> usingFurnitureList;
    std::deque<InfoPtr> freeFurnitureQueue;

    // Renumbers the list from MIN_DEPTH in steps of 300 / n.
    static void FullDepthRefresh(const std::vector<ZuFurnitureInfo*>& list);
    // Keeps a depth strictly between front and back, else takes the middle,
    // else throws UnableDepthException.
    static void AutoDepth(ZuFurnitureInstnace& furnishing, int front, int back);
    // The two rectangles (centre, size) overlap or touch.
    static bool AABB(pf::Vector2 aCenter, pf::Vector2 aSize, pf::Vector2 bCenter, pf::Vector2 bSize);

private:
    void RemoveOverlap(const ZuFurnitureInfo& entry);
    void RefreshDepth(std::int64_t labNum);
    void FireListUpdate();
    void OnSaveFailed(std::int64_t labNum, const std::optional<std::vector<std::int64_t>>& before,
                      const std::optional<std::vector<std::int64_t>>& sent);

    ZuFurnitureAvatarRoom _avatarRoom;
    // The lab whose furnishings of each lab type were last built or placed.
    std::map<LabType, std::int64_t> _shownLab;
    // Alive while this manager is: a save reply that outlives it does nothing.
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};
