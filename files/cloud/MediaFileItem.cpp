/*
 * Binds one pooled list row to a file entry and passes its toggle on to the panel as the
 * selection. Init first shows a logo, then, for a picture, starts a routine that waits for the
 * request and the decoder one frame at a time and swaps the thumbnail in. Because rows are reused,
 * Init ends the routine of the former file before it starts another.
 */
#include "files/cloud/MediaFileItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/backend/Helper.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"
#include "files/cloud/ThumbnailDecoder.h"
#include "platform/HttpClient.h"

void MediaFileItem::on_startup() {
    if (toggle) toggle->on_value_changed.add([this](bool on) { OnMediaFileToggleSelected(on); });
}

// The panel is not remapped here: ListLayout sets tolvarFileBrowser on a row before each Init.
void MediaFileItem::remap_references(const engine::CloneMap& map) {
    logoImage = map.map(logoImage);
    titleText = map.map(titleText);
    toggle = map.map(toggle);
}

void MediaFileItem::Init(MediaFileEntry entry) {
    object().set_active(true);
    mediaFileInfo = std::move(entry);
    const MediaFilesAttributes& attributes = mediaFileInfo->mediaFileAttributes.attributes;
    if (logoImage) logoImage->set_sprite(mediaFileInfo->logoSprite ? mediaFileInfo->logoSprite : defaultSprite);
    if (titleText) {
        titleText->set_rich_text(false);
        titleText->set_text(attributes.title());
    }
    // A reused row may still be loading its former file's picture, which would otherwise land on
    // the new entry.
    if (downloading_) stop_routine(downloading_);
    downloading_ = 0;
    if (attributes.mime_type.find("image") == std::string::npos) return;
    if (imageThumbnail && imageThumbnail->name == attributes.file_name) {
        if (logoImage) logoImage->set_sprite(imageThumbnail);
        return;
    }
    downloading_ = start_routine(DownloadThumbnail(TolvarBackend::Helper::ConstructBaseURL(attributes.relative_url)));
}

void MediaFileItem::OnMediaFileToggleSelected(bool toggleValue) {
    if (!tolvarFileBrowser) return;
    // Switching off clears the selection only while this row's entry still holds it; if another
    // row was selected first, its choice stays.
    if (toggleValue) tolvarFileBrowser->SetSelectedMediaFileInfo(mediaFileInfo);
    else if (tolvarFileBrowser->SelectedMediaFileInfo() == mediaFileInfo) tolvarFileBrowser->SetSelectedMediaFileInfo(nullptr);
}

engine::Routine MediaFileItem::DownloadThumbnail(std::string path) {
    if (path.empty()) co_return;
    if (auto refusal = TolvarBackend::Helper::Refusal(path)) co_return;
    auto request = platform::HttpClient::send(TolvarBackend::Helper::Request(TolvarBackend::Helper::Escaped(path)));
    while (!request->done()) co_await engine::next_frame();
    if (!request->succeeded()) {
        engine::Log::warning("path: " + path + " " + request->error());
        co_return;
    }
    ThumbnailDecoder decoder(request->body());
    while (!decoder.ready()) co_await engine::next_frame();
    auto texture = decoder.take();
    if (!texture) {
        engine::Log::warning("path: " + path + " is no picture");
        co_return;
    }
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->texture = std::move(texture);
    // Init compares this name with file_name to reuse the picture: "media/7/cat.png" gives
    // "cat.png". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    sprite->name = path.substr(path.find_last_of('/') + 1);
    imageThumbnail = sprite;
    if (logoImage) logoImage->set_sprite(imageThumbnail);
    downloading_ = 0;
}
