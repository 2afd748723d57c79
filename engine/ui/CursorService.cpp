/*
 * Holds the one shared service, made on first use and never null, since set_current() swaps
 * nullptr for a fresh service that does nothing.
 */
#include "CursorService.h"

namespace engine::ui {
namespace {
std::shared_ptr<CursorService>& installed() {
    static std::shared_ptr<CursorService> service = std::make_shared<CursorService>();
    return service;
}
}  // namespace

CursorService& CursorService::current() { return *installed(); }

void CursorService::set_current(std::shared_ptr<CursorService> service) {
    installed() = service ? std::move(service) : std::make_shared<CursorService>();
}

}  // namespace engine::ui
