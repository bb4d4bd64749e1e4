# Libraries of the Windows build, all linked statically so that vexel.exe
# needs no DLL beside it: freeglut cross-built from Debian's source package
# (tools/windows/build_freeglut.sh, prefix in VEXEL_FREEGLUT_PREFIX), zlib
# from libz-mingw-w64-dev, and GL, GLU, the multimedia and the registry
# libraries of mingw-w64.
set(VEXEL_FREEGLUT_PREFIX "" CACHE PATH "Install prefix of the static Windows freeglut")
if(VX_FREEGLUT AND NOT VX_FREEGLUT MATCHES "^${VEXEL_FREEGLUT_PREFIX}/")
  unset(VX_FREEGLUT CACHE)  # the prefix has changed since the last run
endif()
find_library(VX_FREEGLUT freeglut_static PATHS ${VEXEL_FREEGLUT_PREFIX}/lib
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT VX_FREEGLUT)
  message(FATAL_ERROR "Static freeglut not found under VEXEL_FREEGLUT_PREFIX='${VEXEL_FREEGLUT_PREFIX}': "
                      "build it with tools/windows/build_freeglut.sh")
endif()
find_library(VX_ZLIB_STATIC NAMES libz.a)
if(NOT VX_ZLIB_STATIC)
  message(FATAL_ERROR "Missing zlib for Windows: install the Debian package 'libz-mingw-w64-dev'")
endif()

add_library(vexel_deps INTERFACE)
target_include_directories(vexel_deps INTERFACE ${VEXEL_FREEGLUT_PREFIX}/include)
target_compile_definitions(vexel_deps INTERFACE FREEGLUT_STATIC WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(vexel_deps INTERFACE ${VX_FREEGLUT} ${VX_ZLIB_STATIC}
                      glu32 opengl32 winmm gdi32 advapi32 shell32 user32)
target_link_options(vexel_deps INTERFACE -static -static-libgcc -static-libstdc++)
add_library(vexel::deps ALIAS vexel_deps)
