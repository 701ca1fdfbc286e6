/*
 * Keeps top between start and start + size: both calls check their argument before moving top, so
 * a throw leaves it unchanged.
 */
#include "core/ScratchPad.h"

#include <cstdint>
#include <stdexcept>

namespace QX::Memory {

ScratchPad::ScratchPad(unsigned blockSize) : start(new char[blockSize]), top(start), size(blockSize) {}

ScratchPad::~ScratchPad() { delete[] start; }

void* ScratchPad::Allocate(std::size_t n) {
    const std::size_t used = static_cast<std::size_t>(top - start);
    // Compared with the room left, since used + n could wrap for a huge n. With size 16 and used
    // 10, 6 fits and 7 throws.
    if (n > size - used)
        throw std::runtime_error("Beyond scratchpad bounds alloc");
    char* reservation = top;
    top += n;
    return reservation;
}

void ScratchPad::Deallocate(void* p) {
    // Compared as integers: p may lie anywhere, even outside the block.
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    if (address < first || address - first > size)
        throw std::runtime_error("Beyond scratchpad bounds dealloc");
    top = start + (address - first);
}

}  // namespace QX::Memory
