#pragma once
// A scene is a large tree of small objects spread over many pages, and walking it is bound by
// address translation wherever a translation miss is costly (virtual machines above all): a large
// page covers what would otherwise take five hundred small ones.

namespace engine {

// Asks the kernel to back the free top of the C library's heap, from which new objects are cut,
// with large pages, and lets that heap grow and shrink in large steps so the advice stays where
// the objects go. Once per process; does nothing where the C library or the kernel cannot.
void back_heap_with_large_pages();

}  // namespace engine
