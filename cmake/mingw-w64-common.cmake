# What both mingw-w64 toolchain files share: Debian's posix-thread-model
# compilers for VEXEL_MINGW_TRIPLE (the win32 model has no std::thread or
# std::mutex with this compiler), and finding libraries and headers only in
# that target's own tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VEXEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXEL_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VEXEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
