# Finds the Debian-packaged libraries through pkg-config and bundles them into
# the interface target vexel::deps. A missing one stops configuration and names
# the Debian package that provides it.
find_package(PkgConfig)
if(NOT PKG_CONFIG_FOUND)
  message(FATAL_ERROR "pkg-config not found: install the Debian package 'pkg-config'")
endif()

# vexel_require(<prefix> <pkg-config module> <debian package>)
function(vexel_require prefix module debpkg)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${module})
  if(NOT ${prefix}_FOUND)
    message(FATAL_ERROR "Missing library '${module}': install the Debian package '${debpkg}' (apt-get install ${debpkg})")
  endif()
endfunction()

vexel_require(VX_GL     gl        libgl-dev)
vexel_require(VX_GLU    glu       libglu1-mesa-dev)
vexel_require(VX_GLUT   glut      freeglut3-dev)
vexel_require(VX_GLEW   glew      libglew-dev)
vexel_require(VX_SDL    sdl       libsdl1.2-dev)
vexel_require(VX_MIXER  SDL_mixer libsdl-mixer1.2-dev)
vexel_require(VX_X11    x11       libx11-dev)
vexel_require(VX_ZLIB   zlib      zlib1g-dev)

add_library(vexel_deps INTERFACE)
target_link_libraries(vexel_deps INTERFACE
  PkgConfig::VX_GLEW PkgConfig::VX_GLUT PkgConfig::VX_GLU PkgConfig::VX_GL
  PkgConfig::VX_MIXER PkgConfig::VX_SDL PkgConfig::VX_X11 PkgConfig::VX_ZLIB m)
add_library(vexel::deps ALIAS vexel_deps)
