#pragma once
// The slot managers of the state maps: their files lie in a folder of their
// own below the persistent data folder, and a file read back is refused whole
// when its arrays do not pair up or a record is not JSON
// (StateMap::ThrowIfIncomplete), so a damaged file never reaches a service.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/lib/Files.h"
#include "story/engine/state/SaveSlotManager.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

template <class TData>
class StateSlotManager : public SaveSlotManager<TData> {
public:
    explicit StateSlotManager(std::string saveFolderName) : saveFolderName(std::move(saveFolderName)) {}

    std::string SaveDataPath() const override { return this->GameDataPath() + "/" + saveFolderName; }

protected:
    std::shared_ptr<TData> ReadDataText(std::string_view text) const override {
        std::shared_ptr<TData> data = SaveSlotManager<TData>::ReadDataText(text);
        data->ThrowIfIncomplete();
        return data;
    }

    std::string saveFolderName;
};

// A manager of one slot, the default one: global state and settings.
template <class TData>
class DefaultSlotStateManager : public StateSlotManager<TData> {
public:
    DefaultSlotStateManager(std::string saveFolderName, std::string defaultSlotId)
        : StateSlotManager<TData>(std::move(saveFolderName)), defaultSlotId(std::move(defaultSlotId)) {}

    bool AnySaveExists() const override {
        return pf::Files::DirectoryExists(this->SaveDataPath()) && pf::Files::Exists(this->SlotIdToFilePath(defaultSlotId));
    }

protected:
    std::string defaultSlotId;
};

class GlobalStateSlotManager : public DefaultSlotStateManager<GlobalStateMap> {
public:
    using DefaultSlotStateManager::DefaultSlotStateManager;
};

class SettingsSlotManager : public DefaultSlotStateManager<SettingsStateMap> {
public:
    using DefaultSlotStateManager::DefaultSlotStateManager;
};

} // namespace Kestrova
