# The compiler, its flags, and what keeps builds fast: ccache, mold and one precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Quindle Pets needs clang 19 or later (GCC 12 double-frees temporaries inside co_await). "
                      "Configure with a preset: cmake --preset dev")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(language_flags -std=c++20 -pthread -fPIE)
add_compile_options(${language_flags} -Wall -Wextra -Werror -Wno-missing-field-initializers -ferror-limit=8)
add_link_options(-pthread -fuse-ld=mold)

# What an object records of where it was built (__FILE__ in a failed test's message, and the debug information) is
# relative to the checkout, so that an object that another work tree put in the cache names this one's files.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are made relative to the checkout, so that every work tree hits the same cache entries.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header records its own path, so one kept in the build folder would make every ccache entry private to
# its work tree. It holds library headers only, and lives in the user's cache under a hash of all that it depends on.
function(quindle_precompile header result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  set(compile ${CMAKE_CXX_COMPILER} ${flags} ${language_flags} -DFMT_SHARED -x c++-header)
  execute_process(COMMAND ${compile} -E -P ${header} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${compile} ${text}")

  set(cache "$ENV{XDG_CACHE_HOME}")
  if(NOT cache)
    set(cache "$ENV{HOME}/.cache")
  endif()
  set(folder ${cache}/quindle/precompiled/${key})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/header.pch)
    file(COPY_FILE ${header} ${folder}/header.h)
    execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp header.h -o header.pch
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${result} "SHELL:-include-pch \"${folder}/header.pch\"" PARENT_SCOPE)
endfunction()

quindle_precompile(${PROJECT_SOURCE_DIR}/cmake/precompiled.h QUINDLE_PRECOMPILED)
