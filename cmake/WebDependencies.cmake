# The libraries of the browser build. glm, nlohmann/json and stb are header-only: their folders
# are linked into the build tree so that the host's own system headers never reach the compiler.
# There is no SQLite here: the store is the browser store (src/web/WebDefaultStore.cpp).
set(FOGSTEP_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${FOGSTEP_HOST_HEADERS})
foreach(folder glm nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh web")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${FOGSTEP_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${FOGSTEP_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${FOGSTEP_HOST_HEADERS})
set(STB_INCLUDE_DIR ${FOGSTEP_HOST_HEADERS}/stb)

# JSON and command-line errors are exceptions that must keep their messages here too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Coroutines come from <experimental/coroutine> with this compiler and library pair (see
# src/core/StdCompat.h); the compiler's notice that it will drop them says nothing about our code.
add_compile_options(-Wno-deprecated-experimental-coroutine)
