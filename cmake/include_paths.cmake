# Checks the project's own includes: a header is named by its path from the
# repository root ("model/annotation.h"), or by its plain name from beside its
# sources when only its own folder uses it. A header that its folder includes
# by plain name is that folder's own, and no file reaches it by its path.
# Run as: cmake -DROOT=<repository root> -P include_paths.cmake

cmake_minimum_required(VERSION 3.20)

file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/*.h ${ROOT}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^build")

set(own_headers "")
set(path_includes "")
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" name "${line}")
    if(name MATCHES "\\.\\.")
      message(SEND_ERROR "${source}: \"${name}\" climbs out of its folder")
    elseif(name MATCHES "/")
      list(APPEND path_includes "${name}|${source}")
    else()
      list(APPEND own_headers "${folder}/${name}")
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS path_includes)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 header)
  list(GET parts 1 source)
  if(header IN_LIST own_headers)
    message(SEND_ERROR "${source}: \"${header}\" is kept for its own folder")
  endif()
endforeach()
