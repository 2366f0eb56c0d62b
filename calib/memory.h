#pragma once
// One owned block of raw storage.

#include <cstdint>

class TMemBlock {
public:
    TMemBlock() = default;
    virtual ~TMemBlock();
    TMemBlock(const TMemBlock&) = delete;
    TMemBlock& operator=(const TMemBlock&) = delete;

    // Makes the block exactly n bytes. An unchanged size keeps the block and its
    // content. False when the storage cannot be obtained (or n is negative); the
    // block is then empty.
    bool Alloc(int32_t n);
    // Frees the storage; the block is empty afterwards.
    void Release();

    void* Data = nullptr;  // null when the block is empty
    int32_t Size = 0;      // bytes; 0 when empty
};
