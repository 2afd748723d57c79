/*
 * Sends requests through platform::HttpClient to a loopback httplib server and compares the
 * server's account of them with expected text. EchoServer turns the method, three headers and the
 * body or form parts into plain text; answer_to sends one request, polls until it is done and
 * returns that text. The upload progress test talks to the client directly, because it needs the
 * object itself after the transfer. The server has to stay alive until the answer has arrived, so
 * each test keeps it as a local.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/HttpClient.h"

namespace {

// A loopback server that answers with what it received, for checking what goes out.
class EchoServer {
public:
    EchoServer() {
        // A header that was not sent leaves its line empty, and the expected strings below count
        // on those empty lines.
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            std::string text = request.method + "\n" + request.get_header_value("Content-Type") + "\n" +
                               request.get_header_value("Accept") + "\n" + request.get_header_value("Authorization") + "\n";
            for (const auto& [name, file] : request.files)
                text += "part " + name + " " + file.filename + " " + file.content_type + " " + file.content + "\n";
            // The body line is written even for an empty body, so a bodiless POST ends in "body "
            // and a line feed.
            if (request.files.empty()) text += "body " + request.body + "\n";
            response.set_content(text, "text/plain");
        };
        for (const char* pattern : {"/echo"}) {
            server_.Get(pattern, echo);
            server_.Post(pattern, echo);
            server_.Patch(pattern, echo);
            server_.Delete(pattern, echo);
        }
        // The port is bound on the constructing thread, so url() is valid once the constructor
        // returns; the accept loop alone runs on the other thread.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~EchoServer() {
        // Makes listen_after_bind return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

std::string answer_to(platform::HttpRequest request) {
    auto client = platform::HttpClient::send(std::move(request));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!client->done() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    EXPECT_TRUE(client->succeeded()) << client->error();
    return client->body_text();
}

TEST(HttpRequest, MethodsHeadersAndBodiesGoOutAsGiven) {
    EchoServer server;
    struct Case {
        std::string method;
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {"POST", R"({"a":1})", "POST\napplication/vnd.api+json\napplication/vnd.api+json\nBearer t\nbody {\"a\":1}\n"},
        {"POST", "", "POST\napplication/vnd.api+json\napplication/vnd.api+json\nBearer t\nbody \n"},
        {"PATCH", "x", "PATCH\napplication/vnd.api+json\napplication/vnd.api+json\nBearer t\nbody x\n"},
        {"DELETE", "", "DELETE\napplication/vnd.api+json\napplication/vnd.api+json\nBearer t\nbody \n"},
    };
    for (const Case& c : cases) {
        platform::HttpRequest request;
        request.method = c.method;
        request.url = server.url();
        request.body = c.body;
        request.headers = {"Accept: application/vnd.api+json", "Content-Type: application/vnd.api+json", "Authorization: Bearer t"};
        EXPECT_EQ(answer_to(request), c.expected) << c.method;
    }
}

TEST(HttpRequest, FormsAreMultipartWithAFileAndUrlEncodedWithout) {
    EchoServer server;
    platform::HttpRequest upload;
    upload.method = "POST";
    upload.url = server.url();
    // The fields are name, content, file name and content type, as the echoed part lines show.
    upload.form = {{"file_upload[]", "line 1\nline 2", "my-robot.qvtd", "text/plain"}, {"application_id", "7", "", ""}};
    const std::string sent = answer_to(upload);
    // The multipart header also carries a boundary, so the test searches for pieces instead of
    // comparing the whole answer.
    EXPECT_NE(sent.find("multipart/form-data"), std::string::npos) << sent;
    EXPECT_NE(sent.find("part file_upload[] my-robot.qvtd text/plain line 1\nline 2\n"), std::string::npos) << sent;
    // Empty file name and content type leave their separators behind, hence three blanks before
    // the 7.
    EXPECT_NE(sent.find("part application_id   7\n"), std::string::npos) << sent;

    platform::HttpRequest rename;
    rename.method = "POST";
    rename.url = server.url();
    rename.form = {{"_method", "put", "", ""}, {"name", "a \"b\" & <c> é", "", ""}};
    EXPECT_EQ(answer_to(rename),
              "POST\napplication/x-www-form-urlencoded\n*/*\n\nbody _method=put&name=a%20%22b%22%20%26%20%3Cc%3E%20%C3%A9\n");
}

TEST(HttpRequest, UploadProgressReachesTheWholeBody) {
    EchoServer server;
    platform::HttpRequest upload;
    upload.method = "POST";
    upload.url = server.url();
    upload.form = {{"file_upload[]", std::string(2'000'000, 'x'), "big.txt", "text/plain"}};
    auto client = platform::HttpClient::send(upload);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!client->done() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    ASSERT_TRUE(client->succeeded());
    EXPECT_FLOAT_EQ(client->upload_progress(), 1.0f);
}

}  // namespace
