#pragma once
// A bump allocator over one fixed block: reservations are taken from the top and
// released by moving the top back.

#include <cstddef>

namespace QX::Memory {

/// Owns its block. Allocate past the end or Deallocate outside the block raise
/// std::runtime_error and leave the top where it was.
class ScratchPad {
public:
    explicit ScratchPad(unsigned blockSize = 0);
    ~ScratchPad();
    ScratchPad(const ScratchPad&) = delete;
    ScratchPad& operator=(const ScratchPad&) = delete;

    /// Reserves n bytes; returns where they start. Filling the block exactly is allowed.
    void* Allocate(std::size_t n);
    /// Releases everything from p to the top.
    void Deallocate(void* p);
    unsigned GetBlockSize() const { return size; }

private:
    char* start;
    char* top;
    unsigned size;
};

}  // namespace QX::Memory
