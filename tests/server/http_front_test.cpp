#include "server/http_front.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "server/backend_service.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

class HttpFrontTest : public testing::Test {
protected:
    TempDirectory directory;
    BackendService service{directory.path() / "backend.db"};
    HttpFront front{service};
    httplib::Client client{front.Url()};
};

TEST_F(HttpFrontTest, WhatNeverReachesTheServiceStillGetsAClearDatedRefusal) {
    const auto expect = [](const httplib::Result& result, int status, const std::string& code) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, status);
        EXPECT_NE(result->body.find("\"code\":" + code), std::string::npos) << result->body;
        EXPECT_TRUE(ParseHttpDate(result->get_header_value("Date")));
    };
    expect(client.Get("/" + std::string(5000, 'x')), 404, "1003");
    expect(client.Put(api::kPlayerData, "{}", "application/json"), 404, "1003");
    expect(client.Post(api::kDeviceLogin, std::string(kMaxRequestBytes + 1, ' '), "application/json"), 413, "1004");
    expect(client.Post(api::kDeviceLogin, {{"Content-Encoding", "gzip"}}, "", "application/json"), 400, "1000");
    expect(client.Get(api::kNews, {{"Authorization", "Bear"}}), 401, "1001");
}

TEST_F(HttpFrontTest, AnAnswerIsAlwaysWholeWhateverRangeIsAskedFor) {
    for (const char* range : {"bytes=9000-9001", "bytes=0-,0-,0-"}) {
        const httplib::Result result = client.Get(api::kTime, {{"Range", range}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << range;
        EXPECT_EQ(result->body, R"({"ok":true})") << range;
    }
}

TEST_F(HttpFrontTest, APortIsNeverSharedAndIsFreeAgainAtOnce) {
    EXPECT_THROW(HttpFront(service, "127.0.0.1", front.Port()), std::runtime_error);

    std::optional<HttpFront> restarted(std::in_place, service);
    const int port = restarted->Port();
    httplib::Client visitor(restarted->Url());
    EXPECT_TRUE(visitor.Get(api::kTime));
    restarted.emplace(service, "127.0.0.1", port);
    EXPECT_TRUE(visitor.Get(api::kTime));
}

}  // namespace
}  // namespace mirelo
