/*
 * Resizes by freeing the old storage and allocating anew, so content survives only a request for
 * the size already held.
 */
#include "calib/memory.h"

#include <cstdlib>

TMemBlock::~TMemBlock()
{
    Release();
}

bool TMemBlock::Alloc(int32_t n)
{
    if (n == Size)
        return true;
    Release();
    if (n < 0)
        return false;
    if (n == 0)
        return true;
    Data = std::malloc(static_cast<std::size_t>(n));
    if (!Data)
        return false;
    Size = n;
    return true;
}

void TMemBlock::Release()
{
    std::free(Data);
    Data = nullptr;
    Size = 0;
}
