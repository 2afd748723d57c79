/*
 * Runs a real FTP server as a child process, so that the cloud compile can be tested over genuine
 * TLS connections. The constructor makes a key and certificate, writes the image to a file, starts
 * the embedded Python script with those paths and waits for the script to print its port. From
 * then on account() describes a working sign-in, with the certificate doubling as the authority to
 * trust. Cloud_Compiler does the same for tests that reach the server through the settings, and
 * turns a failed start into a test failure and null.
 */
#pragma once
// The cloud compiler for a test: an FTP server over TLS on 127.0.0.1 (Debian's python3-pyftpdlib,
// run by Debian's own interpreter) with a self-signed certificate made for it, one account, the
// folders "/Arduino/Uploaded" and "/Arduino/Compiled", and a stand-in compiler that answers each
// uploaded sketch "<name>.ino" with the image given, as "<name>.hex".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "MockBlueZ.h"
#include "bluetooth/CloudCompile.h"
#include "engine/core/Settings.h"
#include "platform/FtpClient.h"
#include "platform/Process.h"

namespace bluetooth_test {

class LoopbackFtpsServer {
public:
    // A small Intel HEX image the server hands back as the compiled program.
    static constexpr const char* kImage = ":100000000C9434000C943E000C943E000C943E0082\n:00000001FF\n";

    // A server on this machine answering with that image, set as the link's cloud compiler;
    // null, the test failed, when it cannot start or is not on the loopback address.
    static std::unique_ptr<LoopbackFtpsServer> Cloud_Compiler(const std::filesystem::path& folder,
                                                              const std::string& image = kImage) {
        std::unique_ptr<LoopbackFtpsServer> server;
        try {
            server = std::make_unique<LoopbackFtpsServer>(folder, image);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return nullptr;
        }
        // The search from position 0 makes this a test for the prefix "127.". It comes before the
        // settings are written, so a refused server is never set as the cloud compiler.
        if (server->account().server.rfind("127.", 0) != 0) {
            ADD_FAILURE() << "tests only reach this machine";
            return nullptr;
        }
        server->use_in_settings();
        return server;
    }

    // The script's add_user line repeats this name and password as literals, so change them
    // together or every sign-in is refused.
    static constexpr const char* kUser = "child";
    static constexpr const char* kPassword = "a-test-password";

    LoopbackFtpsServer(const std::filesystem::path& folder, const std::string& image) : root_(folder / "ftp") {
        std::filesystem::create_directories(root_);
        const std::filesystem::path key = folder / "key.pem";
        cert_ = folder / "cert.pem";
        // The key has no passphrase, because nobody is there to type one when the server loads it.
        // The address is also given as a subjectAltName of type IP, which is where a TLS client
        // looks when it connects to an address and not to a host name.
        platform::Process openssl("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.string(), "-out",
                                              cert_.string(), "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                                              "subjectAltName=IP:127.0.0.1"},
                                  {.capture_output = true});
        // The status is read only after the wait has succeeded, so it holds a value by then;
        // running out of time and a nonzero exit end in the same error.
        if (!within_deadline([&] { return openssl.exit_status().has_value(); }) || *openssl.exit_status() != 0)
            throw std::runtime_error("openssl made no certificate: run scripts/install-deps.sh");
        const std::filesystem::path image_file = folder / "image.hex";
        // The temporary stream closes at the end of this statement, so the image is complete on
        // disk before the server starts.
        std::ofstream(image_file, std::ios::binary) << image;
        server_ = std::make_unique<platform::Process>(
            MockBlueZ::kInterpreter, std::vector<std::string>{"-c", kScript, root_.string(), cert_.string(), key.string(), image_file.string()},
            platform::Process::Options{.capture_output = true});
        std::string error;
        // The wait ends when a port has come or the process has stopped, so a script that fails at
        // an import is reported at once with its error output and not after 20 seconds. Since
        // stopping also ends the wait, the port is checked again afterwards. Any line on standard
        // output is taken for the port, so the script must print nothing else there.
        if (!within_deadline([&] {
                for (const platform::Process::Line& line : server_->take_lines()) {
                    if (line.stream == platform::Process::Stream::Output) port_ = line.text;
                    else error += line.text + "\n";
                }
                return !port_.empty() || !server_->running();
            }) || port_.empty())
            throw std::runtime_error("The FTP server did not start (Debian's python3-pyftpdlib and python3-openssl): " + error);
    }

    platform::FtpClient::Account account() const { return {"127.0.0.1:" + port_, kUser, kPassword, cert_}; }
    const std::filesystem::path& root() const { return root_; }
    // The link's cloud compile set up to use this server.
    void use_in_settings() const {
        const platform::FtpClient::Account server = account();
        engine::Settings::set_string(CloudCompile::SERVER_SETTING, server.server);
        engine::Settings::set_string(CloudCompile::USER_SETTING, server.user);
        engine::Settings::set_string(CloudCompile::PASSWORD_SETTING, server.password);
        engine::Settings::set_string(CloudCompile::CA_FILE_SETTING, server.ca_file.string());
    }
    // The script creates this folder before it prints the port, so it exists once the constructor
    // has returned.
    std::filesystem::path compiled() const { return root_ / "Arduino" / "Compiled"; }

private:
    template <class Condition>
    static bool within_deadline(Condition condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Port 0 lets the system choose a free port, which is read back from the socket and flushed at
    // once, since output to a pipe is otherwise held back. For "test_1.ino" the handler leaves
    // "test_1.ino.taken" and writes "test_1.hex". The server handles its events on one thread, so
    // a client cannot list or fetch the image while it is half written.
    static constexpr const char* kScript = R"(
import os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer
root, cert, key, image = sys.argv[1:5]
uploaded, compiled = root + '/Arduino/Uploaded', root + '/Arduino/Compiled'
os.makedirs(uploaded, exist_ok=True)
os.makedirs(compiled, exist_ok=True)
authorizer = DummyAuthorizer()
authorizer.add_user('child', 'a-test-password', root, perm='elradfmw')
class DataChannel(TLS_DTPHandler):
    # curl secures a passive data connection before it names the transfer; the stock handler
    # takes the early handshake for a client that went away and drops the connection.
    def readable(self):
        if self._ssl_accepting:
            return True
        if not self._initialized:
            return False
        return super().readable()
class Compiler(TLS_FTPHandler):
    # A sketch is compiled the moment its upload is complete.
    def on_file_received(self, file):
        folder, name = os.path.split(os.path.realpath(file))
        if folder != os.path.realpath(uploaded) or not name.endswith('.ino'):
            return
        os.rename(file, file + '.taken')
        with open(image) as source, open(compiled + '/' + name[:-4] + '.hex', 'w') as target:
            target.write(source.read())
Compiler.dtp_handler = DataChannel
Compiler.certfile = cert
Compiler.keyfile = key
Compiler.authorizer = authorizer
Compiler.tls_control_required = True
Compiler.tls_data_required = True
server = FTPServer(('127.0.0.1', 0), Compiler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";

    std::filesystem::path root_, cert_;
    std::string port_;
    std::unique_ptr<platform::Process> server_;
};

}  // namespace bluetooth_test
