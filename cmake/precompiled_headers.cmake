# Precompiled headers of other people's code only, so that no edit of ours invalidates them.
#
# GCC never writes the same .gch twice, so hashing it would cost every cache hit after a clean build and in a second
# checkout. ccache hashes a .sum file beside it instead, which names everything the .gch is made from.

function(spichrz_precompile name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION" "HEADERS;LIBRARIES")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${arg_VERSION} ${arg_HEADERS}\n")
endfunction()

set(STANDARD_HEADERS algorithm array chrono compare cstdint filesystem functional map memory optional set span
                     stdexcept string string_view tuple unordered_map utility variant vector)
