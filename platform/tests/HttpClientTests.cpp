#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "HttpTestServer.h"
#include "platform/HttpClient.h"

namespace {

using Outcome = platform::HttpClient::Outcome;

// Waits for the worker thread; the loopback server answers at once, the limit only stops a hang.
std::shared_ptr<const platform::HttpClient> fetch(const std::string& url) {
    auto request = platform::HttpClient::get(url);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request->done() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    EXPECT_TRUE(request->done()) << url;
    return request;
}

struct StatusCase {
    int status;
    bool succeeded;
};

class HttpStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(HttpStatus, OnlyTwoHundredsAreSuccess) {
    testing_support::HttpTestServer server;
    server.answer("/page", GetParam().status, "body");
    auto request = fetch(server.url("/page"));
    EXPECT_EQ(request->outcome(), Outcome::Completed);
    EXPECT_EQ(request->status(), GetParam().status);
    EXPECT_EQ(request->succeeded(), GetParam().succeeded);
    if (!GetParam().succeeded) EXPECT_EQ(request->error(), "HTTP " + std::to_string(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatus,
                         ::testing::Values(StatusCase{200, true}, StatusCase{204, true}, StatusCase{299, true},
                                           StatusCase{304, false}, StatusCase{404, false}, StatusCase{500, false}),
                         [](const auto& info) { return std::to_string(info.param.status); });

TEST(HttpClient, BodyArrivesByteForByte) {
    testing_support::HttpTestServer server;
    const std::string bytes("\x00\xFF\r\n\x7F" "abc", 8);
    server.answer("/data.bin", 200, bytes);
    auto request = fetch(server.url("/data.bin"));
    ASSERT_TRUE(request->succeeded());
    EXPECT_EQ(request->body_text(), bytes);
    EXPECT_EQ(request->body().size(), 8u);
}

TEST(HttpClient, RedirectsAreFollowedAndTheirTargetDecides) {
    testing_support::HttpTestServer server;
    server.answer("/old", 302, "", "Location: /new\r\n");
    server.answer("/new", 200, "moved here");
    server.answer("/lost", 301, "", "Location: /missing\r\n");
    auto moved = fetch(server.url("/old"));
    EXPECT_TRUE(moved->succeeded());
    EXPECT_EQ(moved->body_text(), "moved here");
    auto lost = fetch(server.url("/lost"));
    EXPECT_FALSE(lost->succeeded());
    EXPECT_EQ(lost->status(), 404);
}

TEST(HttpClient, NoServerIsAConnectionError) {
    auto request = fetch("http://127.0.0.1:1/nothing");
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_FALSE(request->succeeded());
    EXPECT_FALSE(request->error().empty());
}

TEST(HttpClient, OnlyWebAddressesAreFetched) {
    auto request = fetch("file:///etc/hostname");
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_TRUE(request->body().empty());
}

}  // namespace
