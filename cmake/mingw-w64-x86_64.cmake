# Cross-compiling for 64-bit Windows with Debian's mingw-w64. Only for running
# the Windows tests under 64-bit wine on a machine whose kernel runs no 32-bit
# programs; the program itself is 32-bit.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VEXEL_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
