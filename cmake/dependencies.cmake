# Debian has no Windows builds of the two libraries, so they are compiled from the sources that scripts/setup fetches.
set(PLORVEX_TINYXML_SOURCE_DIR "${PROJECT_SOURCE_DIR}/.deps/tinyxml" CACHE PATH "Source tree of TinyXML 2.6.2")
set(PLORVEX_JSONCPP_SOURCE_DIR "${PROJECT_SOURCE_DIR}/.deps/libjsoncpp" CACHE PATH "Source tree of jsoncpp 1.9.5")

function(add_dependency name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT;INCLUDE" "SOURCES")
  if(NOT IS_DIRECTORY "${arg_ROOT}")
    message(FATAL_ERROR "The source of ${name} is not in ${arg_ROOT}. Run scripts/setup.")
  endif()
  list(TRANSFORM arg_SOURCES PREPEND "${arg_ROOT}/")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} SYSTEM PUBLIC "${arg_ROOT}/${arg_INCLUDE}")
  # Damaged input trips their assertions, and an assertion would end the host.
  target_compile_definitions(${name} PRIVATE NDEBUG)
  target_compile_options(${name} PRIVATE -w)
endfunction()

add_dependency(tinyxml ROOT "${PLORVEX_TINYXML_SOURCE_DIR}" INCLUDE .
               SOURCES tinyxml.cpp tinyxmlerror.cpp tinyxmlparser.cpp)
target_compile_definitions(tinyxml PUBLIC TIXML_USE_STL)
set_source_files_properties("${PLORVEX_TINYXML_SOURCE_DIR}/tinyxmlparser.cpp" PROPERTIES
                            COMPILE_OPTIONS "-include;${PROJECT_SOURCE_DIR}/engine/support/xml_safe_nodes.h")

add_dependency(jsoncpp ROOT "${PLORVEX_JSONCPP_SOURCE_DIR}" INCLUDE include
               SOURCES src/lib_json/json_reader.cpp src/lib_json/json_value.cpp src/lib_json/json_writer.cpp)
# Its reader recurses on the host's stack, and the usual 1,000 levels take about 300 KB.
target_compile_definitions(jsoncpp PRIVATE JSONCPP_DEPRECATED_STACK_LIMIT=100)
