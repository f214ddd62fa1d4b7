# The NCBI C Toolkit as packaged by Debian (libncbi6-dev).
find_path(NCBI_INCLUDE_DIR ncbi.h PATHS /usr/include/ncbi NO_DEFAULT_PATH)
find_library(NCBI_OBJ_LIBRARY ncbiobj)
find_library(NCBI_CORE_LIBRARY ncbi)
if(NOT NCBI_INCLUDE_DIR OR NOT NCBI_OBJ_LIBRARY OR NOT NCBI_CORE_LIBRARY)
  message(FATAL_ERROR "NCBI C Toolkit not found: run scripts/setup")
endif()

add_library(ncbi_toolkit INTERFACE)
# SYSTEM keeps the toolkit's own warnings out of ours; ncbilcl.h emits a
# #warning about _BSD_SOURCE that -Wno-cpp silences.
target_include_directories(ncbi_toolkit SYSTEM INTERFACE ${NCBI_INCLUDE_DIR})
target_compile_options(ncbi_toolkit INTERFACE -Wno-cpp)
target_link_libraries(ncbi_toolkit INTERFACE ${NCBI_OBJ_LIBRARY} ${NCBI_CORE_LIBRARY} m)

# GnuTLS, on which the program builds the TLS layer it gives the toolkit's
# connection library (the tests' stand-in for NCBI speaks TLS with it too).
find_package(PkgConfig REQUIRED)
pkg_check_modules(GNUTLS REQUIRED IMPORTED_TARGET gnutls)
