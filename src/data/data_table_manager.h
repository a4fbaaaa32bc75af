// Where the running game finds its tables: `DataTableManager::Instance().StageTableDic[stage]`.
#pragma once

#include "core/scene_singleton.h"
#include "data/data_tables.h"

namespace mirelo {

class DataTableManager : public SceneSingleton<DataTableManager>, public DataTables {
public:
    DataTableManager() : DataTables(Shared()) {}
};

}  // namespace mirelo
