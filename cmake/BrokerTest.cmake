# broker_add_test(NAME SOURCES ... LIBS ...): one Qt Test executable registered with CTest,
# run headless and given the schema files so it can build its own database.
function(broker_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} testsupport Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BROKER_SOURCE_DIR=${PROJECT_SOURCE_DIR};BROKER_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    TIMEOUT 600)
endfunction()
