#pragma once
// How one actor id is built: the implementation class by full type name and
// where its resources load from; the map of them by id that each manager's
// configuration holds; and the configuration records the managers share.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/MathJson.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "story/engine/Configuration.h"
#include "story/engine/common/EasingFunctions.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"

namespace Kestrova {

struct ActorMetadata {
    virtual ~ActorMetadata() = default;

    // Full type name of the actor class ("Kestrova.GenericCharacter").
    std::string Implementation;
    ResourceLoaderConfiguration LoaderConfiguration;
    // Made once with the record, then carried in the configuration as it stands.
    std::string guid = pf::NewGuidText();

    const std::string& Guid() const { return guid; }
};
PF_JSON_FIELDS(ActorMetadata, Implementation, LoaderConfiguration, guid);

struct OrthoActorMetadata : ActorMetadata {
    pf::Vector2 Pivot;
    int PixelsPerUnit = 100;
};
PF_JSON_FIELDS(OrthoActorMetadata, PF_JSON_BASE(ActorMetadata), Pivot, PixelsPerUnit);

// Actor id to metadata, kept as two parallel lists in the order ids were
// first added.
template <class TMeta>
class ActorMetadataMap {
public:
    ActorMetadataMap() = default;
    explicit ActorMetadataMap(const std::map<std::string, TMeta>& entries) {
        for (const auto& [id, meta] : entries) AddRecord(id, meta);
    }

    int Length() const { return static_cast<int>(ids.size()); }
    bool ContainsId(const std::string& id) const { return IndexOf(id) >= 0; }
    // None for an id not in the map.
    const TMeta* GetMetaById(const std::string& id) const {
        const int index = IndexOf(id);
        return index < 0 ? nullptr : &metas[index];
    }
    TMeta* GetMetaById(const std::string& id) {
        const int index = IndexOf(id);
        return index < 0 ? nullptr : &metas[index];
    }
    const TMeta* operator[](const std::string& id) const { return GetMetaById(id); }
    // A new id goes last; a known one keeps its place and takes the metadata.
    void AddRecord(const std::string& id, const TMeta& meta) {
        const int index = IndexOf(id);
        if (index >= 0) {
            metas[index] = meta;
            return;
        }
        ids.push_back(id);
        metas.push_back(meta);
    }
    void RemoveRecord(const std::string& id) {
        const int index = IndexOf(id);
        if (index < 0) return;
        ids.erase(ids.begin() + index);
        metas.erase(metas.begin() + index);
    }
    void RemoveAllRecords() {
        ids.clear();
        metas.clear();
    }
    std::vector<TMeta> GetAllMetas() const { return metas; }
    std::map<std::string, TMeta> ToDictionary() const {
        std::map<std::string, TMeta> entries;
        for (std::size_t i = 0; i < ids.size() && i < metas.size(); ++i) entries.emplace(ids[i], metas[i]);
        return entries;
    }

    std::vector<std::string> ids;
    std::vector<TMeta> metas;

private:
    // A stored map whose lists came apart reads only the ids that have metadata.
    int IndexOf(const std::string& id) const {
        for (std::size_t i = 0; i < ids.size() && i < metas.size(); ++i) {
            if (ids[i] == id) return static_cast<int>(i);
        }
        return -1;
    }

public:
    PF_JSON_FIELDS_IN_CLASS(ActorMetadataMap, ids, metas);
};

struct ActorManagerConfiguration : Configuration {
    EasingType DefaultEasing = EasingType::Linear;
};
PF_JSON_FIELDS(ActorManagerConfiguration, DefaultEasing);

struct OrthoActorManagerConfiguration : ActorManagerConfiguration {
    // Where actors are placed from, in fractions of the reference frame.
    pf::Vector2 SceneOrigin{0.5f, 0.0f};
};
PF_JSON_FIELDS(OrthoActorManagerConfiguration, PF_JSON_BASE(ActorManagerConfiguration), SceneOrigin);

} // namespace Kestrova
