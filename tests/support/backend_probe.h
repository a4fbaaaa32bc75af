// Looks at, and tampers with, the backend's record of the player who is logged in.
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "player/backend_saver.h"

namespace mirelo {

inline void FinishSaves(Driver& game) {
    game.WaitFor([] { return BackendSaver::Instance().IsIdle(); }, 60, "the saves");
}

inline DataEntries ReadRecord(Driver& game) {
    std::optional<DataEntries> record;
    BackendClient::Instance().GetPlayerData([&](const Reply<DataEntries>& reply) {
        EXPECT_TRUE(reply) << reply.error.report;
        record = reply.value.value_or(DataEntries());
    });
    game.WaitFor([&] { return record.has_value(); }, 30, "the record");
    return *record;
}

inline void WriteRecord(Driver& game, const DataEntries& entries) {
    bool answered = false;
    BackendClient::Instance().UpdatePlayerData(entries, [&](const Reply<>& reply) {
        EXPECT_TRUE(reply) << reply.error.report;
        answered = true;
    });
    game.WaitFor([&] { return answered; }, 30, "the update");
}

// Shows each update of the record to `fails`, and gives it the fault if that says so.
inline RequestInterceptor FailUpdates(std::function<bool(const ApiRequest&)> fails,
                                      RequestFault fault = RequestFault::NoConnection()) {
    return [=](const ApiRequest& request) {
        const bool isUpdate = request.path == api::kPlayerData && request.method == "POST";
        return isUpdate && fails(request) ? std::optional(fault) : std::nullopt;
    };
}

}  // namespace mirelo
