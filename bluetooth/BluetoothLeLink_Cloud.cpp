// The cloud compile hand-off: the sketch goes to the compiler's file server and its image comes
// back to be uploaded; the script of a board that runs one is uploaded as it is.
#include <fstream>

#include "BluetoothLeLink.h"
#include "CloudCompile.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Program.h"
#include "engine/core/Log.h"
#include "link/LinkMessage.h"
#include "link/LinkPanels.h"
#include "link/Manager.h"

namespace {

// The sketch file's name ends with the edition's.
const char* edition_file_name(const Manager& hub) {
    if (hub._isDorv) return "DORV.ino";
    if (hub._isVeka) return "VEKA.ino";
    if (hub._isSarvento) return "SARVENTO.ino";
    return nullptr;
}

// The Sarvento board in Arduino mode takes the plain sketch; every other board the timed one.
const std::string* sketch_text(const Manager& hub) {
    if (hub._isSarvento && Functions::Instance && Functions::Instance->Arduino_Mode())
        return Arduino_Mode_Code::instance ? &Arduino_Mode_Code::instance->sketch_text() : nullptr;
    return Program::instance ? &Program::instance->sketch_text() : nullptr;
}

// What the user is told when a cloud compile ends without an image.
const char* cloud_failure_phrase(CloudCompile::State state) {
    switch (state) {
        case CloudCompile::State::Unreachable: return BluetoothLeLink::cloud_unreachable_phrase;
        case CloudCompile::State::SignInRefused: return BluetoothLeLink::cloud_sign_in_phrase;
        case CloudCompile::State::NotTrusted: return BluetoothLeLink::cloud_not_trusted_phrase;
        case CloudCompile::State::TimedOut: return BluetoothLeLink::cloud_timeout_phrase;
        default: return BluetoothLeLink::cloud_refused_phrase;
    }
}

}  // namespace

void BluetoothLeLink::Compile_Cloud_BT() {
    if (cloud_ || sending) return;
    compiling_Done_Cloud = false;
    const FileKind kind = kind_of_upload();
    if (kind == FileKind::None) {
        link_message::show(link_message::reconnect);
        return;
    }
    Stop_Live_Readings();
    if (Inventory* inventory = Inventory::Instance) link_panels::set_active(inventory->Sending_Panel, true);
    if (kind == FileKind::Script) {
        // The script needs no compiling.
        if (generation_.uploads_cloud_result) invoke("compiling_done_invoked", 0.5, [this] { cloud_compile_done(); });
        else cloud_compile_done();
        return;
    }
    const Manager* hub = Manager::Instance;
    const char* edition = hub ? edition_file_name(*hub) : nullptr;
    const std::string* sketch = hub ? sketch_text(*hub) : nullptr;
    const platform::FtpClient::Account account = CloudCompile::Account_From_Settings();
    if (!edition || !sketch || sketch->empty()) {
        end_upload(link_message::empty_program);
        return;
    }
    if (account.server.empty()) {
        end_upload(cloud_unreachable_phrase);
        return;
    }
    ensure_build_folder();
    const std::string job = CloudCompile::New_Job();
    const std::filesystem::path file = buildPath / ("test_" + job + edition);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << *sketch;
    engine::Log::info("Cloud compile of job " + job);
    cloud_ = std::make_unique<CloudCompile>(account, file, job, buildPath);
}

void BluetoothLeLink::follow_cloud_compile() {
    if (!cloud_) return;
    const CloudCompile::State state = cloud_->state();
    if (state == CloudCompile::State::Running) return;
    if (state == CloudCompile::State::Done) {
        fileNameHEX = cloud_->fileNameHEX();
        cloud_.reset();
        cloud_compile_done();
        return;
    }
    cloud_.reset();
    end_upload(cloud_failure_phrase(state));
}

void BluetoothLeLink::cloud_compile_done() {
    compiling_Done_Cloud = true;
    if (!generation_.uploads_cloud_result) {
        // Nothing follows on this link: the panel does not wait for an upload that never comes.
        end_upload(nullptr);
        return;
    }
    isAnythingUploading = false;
    Send_Program(1, fileNameHEX);
}
