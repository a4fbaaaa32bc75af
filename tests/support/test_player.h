// A new player on a temporary profile, in an empty scene, with the game's own tables.
#pragma once

#include <optional>

#include "data/data_table_manager.h"
#include "engine/base/random.h"
#include "platform/local_store.h"
#include "player/user_data_manager.h"
#include "support/temp_directory.h"

namespace mirelo {

class TestPlayer {
public:
    static constexpr std::string_view kDevice = "test-device";
    static constexpr UtcTime kNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 9) + std::chrono::minutes(425);

    TestPlayer() {
        Random::SeedAll(1);
        Relaunch();
        user().InitUserData(true, kDevice, kNow);
    }

    // Closes the game and opens it again, as far as the moment before the login.
    void Relaunch() {
        engine.reset();
        store.reset();
        store.emplace(profile.path());
        engine.emplace();
    }

    static UserDataManager& user() { return UserDataManager::Instance(); }
    static DataTables& tables() { return DataTableManager::Instance(); }

    // Gives one of `tables()` other rows, for a test that must not depend on the game's balance.
    template <class Row>
    static void UseRows(Table<Row>& table, std::vector<Row> rows) {
        table = Table<Row>(table.SheetName, table.WorksheetName, std::move(rows));
        tables().DataTableToDictionary();
    }

    TempDirectory profile;
    std::optional<LocalStore> store;
    std::optional<Engine> engine;
};

}  // namespace mirelo
