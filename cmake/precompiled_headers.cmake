# Precompiled headers: the libraries' and the platform's public ones, which nearly every file includes. With them Clang
# compiles a window four times as fast as GCC does.
#
# A precompiled header names the checkout it was made in, so it is never cached, and ccache hashes a .sum file beside it
# instead. The headers it was made from are among every object's dependencies, so a change to one is still noticed.

# CMake would also name the header itself, by an absolute path that ccache cannot make relative.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

function(spichrz_precompile name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION" "HEADERS;LIBRARIES")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/empty.cpp)
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${arg_VERSION} ${arg_HEADERS}\n")
endfunction()

set(STANDARD_HEADERS algorithm array chrono compare cstdint filesystem functional map memory optional set span
                     stdexcept string string_view tuple unordered_map utility variant vector)
set(STORAGE_HEADERS platform/storage/storage.h platform/values/text.h)
set(WINDOW_HEADERS platform/ui/plan.h platform/ui/lookup_field.h)
