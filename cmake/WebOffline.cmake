# Writes the service worker of the browser build (run with cmake -P after the page's files are
# copied beside the module): web/sw.js with the list of files it keeps for offline play and a
# version made from their contents, so every build that changes a file is a new cache.
#   cmake -DPAGE_DIR=web -DBUILD_DIR=build-web -P cmake/WebOffline.cmake
foreach(variable PAGE_DIR BUILD_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WebOffline.cmake needs -D${variable}=...")
  endif()
endforeach()

file(GLOB_RECURSE page_files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM page_files sw.js)
set(cached_files ${page_files} fogstep-web.js fogstep-web.wasm)
list(REMOVE_DUPLICATES cached_files)
list(SORT cached_files)

set(contents "")
set(quoted "\"./\"")
foreach(file ${cached_files})
  if(NOT EXISTS ${BUILD_DIR}/${file})
    message(FATAL_ERROR "${BUILD_DIR}/${file} is missing: the service worker would cache a hole")
  endif()
  file(SHA256 ${BUILD_DIR}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${PAGE_DIR}/sw.js worker)
string(REPLACE "@FOGSTEP_BUILD_VERSION@" ${version} worker "${worker}")
string(REPLACE "/* @FOGSTEP_CACHED_FILES@ */" "${quoted}" worker "${worker}")
file(WRITE ${BUILD_DIR}/sw.js "${worker}")
