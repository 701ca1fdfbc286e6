/*
 * Checks a fixed block handed out from a moving top: grants follow one another without gaps, and
 * releasing a pointer moves the top back to it. Requests beyond the block throw and leave the top
 * where it was.
 */
#include "core/ScratchPad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace QX::Memory {
namespace {

// Goes through an integer because pointer arithmetic outside the block is undefined.
void* Offset(void* p, std::intptr_t bytes) {
    return reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(p) + bytes);
}

// A call that throws nothing gives "no error", so a missing refusal shows up as a plain mismatch
// of text.
std::string MessageOf(auto&& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(MemoryPoolScratchPad, GrantsUpToTheBlockAndRefusesOneByteMore) {
    ScratchPad pad(100);
    EXPECT_EQ(pad.GetBlockSize(), 100u);
    char* first = static_cast<char*>(pad.Allocate(60));
    char* second = static_cast<char*>(pad.Allocate(40));
    EXPECT_EQ(second, first + 60);
    EXPECT_EQ(MessageOf([&] { pad.Allocate(1); }), "Beyond scratchpad bounds alloc");
    // The refused call left the top alone: releasing the second grant frees 40 bytes.
    pad.Deallocate(second);
    EXPECT_EQ(pad.Allocate(40), second);
}

TEST(MemoryPoolScratchPad, DeallocateOutsideTheBlockIsRefused) {
    ScratchPad pad(100);
    char* start = static_cast<char*>(pad.Allocate(10));
    // One byte past the end of the 100-byte block, then one byte before its start.
    EXPECT_EQ(MessageOf([&] { pad.Deallocate(Offset(start, 101)); }), "Beyond scratchpad bounds dealloc");
    EXPECT_EQ(MessageOf([&] { pad.Deallocate(Offset(start, -1)); }), "Beyond scratchpad bounds dealloc");
    EXPECT_EQ(pad.Allocate(90), start + 10);  // the top did not move
    pad.Deallocate(start);
    EXPECT_EQ(pad.Allocate(100), start);
}

}  // namespace
}  // namespace QX::Memory
