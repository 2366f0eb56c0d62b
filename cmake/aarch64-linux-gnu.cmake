# Cross build for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu; the libraries come
# from Debian's arm64 packages (multiarch, /usr/lib/aarch64-linux-gnu). Test programs run
# under qemu-aarch64 ("max" offers NEON, SVE and SVE2). scripts/arm64.sh uses this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# ctest and gtest_discover_tests start the test programs through this. The programs load
# the C and C++ runtime of Debian's arm64 packages (libc6:arm64, /lib/ld-linux-aarch64.so.1),
# not the cross compiler's copy in /usr/aarch64-linux-gnu: with "-L /usr/aarch64-linux-gnu"
# the loader came from one and libc.so.6 from the other, and creating a thread hung.
set(MOLEKUELE_QEMU_CPU "max" CACHE STRING "CPU model that qemu-aarch64 emulates")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -cpu ${MOLEKUELE_QEMU_CPU})
