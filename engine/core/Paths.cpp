/*
 * Works out each special folder by trying environment variables in order of preference and then a
 * default, creating the folders the program writes to.
 */
#include "Paths.h"

#include <cstdlib>
#include <system_error>

#ifndef ZZ_ASSETS_DIR
#define ZZ_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path from_env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value && *value ? fs::path(value) : fs::path();
}

fs::path home() {
    fs::path h = from_env("HOME");
    return h.empty() ? fs::temp_directory_path() : h;
}

fs::path ensured(fs::path p) {
    std::error_code ec;
    // A failure is not reported here; the path is returned anyway, and the caller meets the error
    // when it uses the folder.
    fs::create_directories(p, ec);
    return p;
}

}  // namespace

fs::path Paths::persistent_data() {
    if (auto p = from_env("ZUZADOZO_DATA_DIR"); !p.empty()) return ensured(p);
    fs::path base = from_env("XDG_DATA_HOME");
    // With HOME=/home/u and no override this ends as /home/u/.local/share/zuzadozo.
    if (base.empty()) base = home() / ".local" / "share";
    return ensured(base / "zuzadozo");
}

fs::path Paths::streaming_assets() {
    if (auto p = from_env("ZUZADOZO_ASSETS_DIR"); !p.empty()) return p;
    return fs::path(ZZ_ASSETS_DIR);
}

fs::path Paths::documents() {
    if (auto p = from_env("ZUZADOZO_DOCUMENTS_DIR"); !p.empty()) return p;
    if (auto p = from_env("XDG_DOCUMENTS_DIR"); !p.empty()) return p;
    fs::path docs = home() / "Documents";
    std::error_code ec;
    // The documents folder is the user's own, so it is not created when absent; the home folder
    // serves instead.
    return fs::is_directory(docs, ec) ? docs : home();
}

fs::path Paths::temporary() {
    if (auto p = from_env("ZUZADOZO_TEMP_DIR"); !p.empty()) return ensured(p);
    return ensured(fs::temp_directory_path() / "zuzadozo");
}

}  // namespace engine
