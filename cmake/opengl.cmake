# OpenGL, GLU and OSMesa as packaged by Debian (libgl1-mesa-dev,
# libglu1-mesa-dev, libosmesa6-dev).
#
# How the programs get their OpenGL. libOSMesa, libGL and glvnd's libOpenGL
# each define every gl* function, and the dynamic linker binds a function to
# the first library in load order that defines it. So nothing below the
# programs chooses:
# - view/ is a static library that includes the GL headers (gl_headers) and
#   links no GL library; the program that links it picks the implementation.
# - Programs that draw headless (view_tests, through the offscreen_gl fixture
#   of tests/support) link osmesa_gl: libOSMesa first, then libGLU. libGLU
#   needs glvnd's libOpenGL, which is thus loaded after libOSMesa, so GLU's
#   own gl* calls (gluOrtho2D, gluPickMatrix) reach OSMesa as well; a test of
#   the fixture checks that. These programs never link libGL or Qt's OpenGL.
# - Programs with windows (the application, platform_tests) link Qt's OpenGL
#   (glvnd's libOpenGL and libGLX through Qt6::OpenGL) and GLU (windowed_gl),
#   never OSMesa.
find_path(GL_INCLUDE_DIR GL/gl.h)
find_path(GLU_INCLUDE_DIR GL/glu.h)
find_path(OSMESA_INCLUDE_DIR GL/osmesa.h)
find_library(GLU_LIBRARY GLU)
find_library(OSMESA_LIBRARY OSMesa)
find_library(OPENGL_LIBRARY OpenGL)
if(NOT GL_INCLUDE_DIR OR NOT GLU_INCLUDE_DIR OR NOT OSMESA_INCLUDE_DIR
   OR NOT GLU_LIBRARY OR NOT OSMESA_LIBRARY OR NOT OPENGL_LIBRARY)
  message(FATAL_ERROR "OpenGL, GLU or OSMesa not found: run scripts/setup")
endif()

# Legacy OpenGL and GLU declarations only; no library.
add_library(gl_headers INTERFACE)
target_include_directories(gl_headers SYSTEM INTERFACE
  ${GL_INCLUDE_DIR} ${GLU_INCLUDE_DIR})

# Headless drawing: OSMesa before GLU, in this order (see above).
add_library(osmesa_gl INTERFACE)
target_include_directories(osmesa_gl SYSTEM INTERFACE ${OSMESA_INCLUDE_DIR})
target_link_libraries(osmesa_gl INTERFACE gl_headers ${OSMESA_LIBRARY} ${GLU_LIBRARY})

# Drawing in windows: glvnd's dispatching libOpenGL, whose calls reach the
# context that Qt made current, and GLU over it.
add_library(windowed_gl INTERFACE)
target_link_libraries(windowed_gl INTERFACE gl_headers ${OPENGL_LIBRARY} ${GLU_LIBRARY})
