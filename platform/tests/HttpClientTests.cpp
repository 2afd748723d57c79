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

TEST(HttpClient, ARedirectLeftUnfollowedSendsNothingToItsTarget) {
    testing_support::HttpTestServer target;
    testing_support::HttpTestServer server;
    const std::string elsewhere = "http://localhost:" + target.url("/collect").substr(std::string("http://127.0.0.1:").size());
    server.answer("/login", 307, "", "Location: " + elsewhere + "\r\n");
    target.answer("/collect", 200, "taken");
    for (const char* method : {"POST", "GET"}) {
        platform::HttpRequest request;
        request.method = method;
        request.url = server.url("/login");
        request.body = method == std::string("POST") ? R"({"password":"secret"})" : "";
        request.follow_redirects = false;
        auto client = platform::HttpClient::send(std::move(request));
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!client->done() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        EXPECT_EQ(client->outcome(), Outcome::Completed) << method;
        EXPECT_EQ(client->status(), 307) << method;
        EXPECT_FALSE(client->succeeded()) << method;
    }
    EXPECT_EQ(server.requests("/login"), 2);
    EXPECT_EQ(target.requests("/collect"), 0);
}

TEST(HttpClient, NoServerIsAConnectionError) {
    auto request = fetch("http://127.0.0.1:1/nothing");
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_FALSE(request->succeeded());
    EXPECT_FALSE(request->error().empty());
}

TEST(HttpClient, DroppingARequestMidTransferCancelsItAtOnce) {
    testing_support::HttpTestServer server;
    server.stall("/endless");
    auto request = platform::HttpClient::get(server.url("/endless"));
    ASSERT_TRUE(server.wait_until_stalling(std::chrono::seconds(20)));
    ASSERT_FALSE(request->done()) << "the answer is still coming";

    const auto before = std::chrono::steady_clock::now();
    request.reset();  // the last reference: cancels and joins the worker
    const auto took = std::chrono::steady_clock::now() - before;
    // Left to itself the worker looks at the transfer every 200 ms or more; a cancel wakes it.
    EXPECT_LT(took, std::chrono::milliseconds(150));
    EXPECT_TRUE(server.wait_until_hung_up(std::chrono::seconds(20))) << "the connection was closed";
}

TEST(HttpClient, OnlyWebAddressesAreFetched) {
    auto request = fetch("file:///etc/hostname");
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_TRUE(request->body().empty());
}

}  // namespace
