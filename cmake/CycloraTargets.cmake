# Helpers that turn a folder's sources into a layer library and its tests into CTest entries.

# cyclora_layer(NAME SOURCES pattern... LIBS ...): a static library of the files the patterns match.
# Sources are globbed so that a new file needs no edit here.
function(cyclora_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${L_SOURCES})
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()

# cyclora_gtest(NAME DIR LIBS ...): one GoogleTest executable from DIR/*_test.cpp.
function(cyclora_gtest name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CYCLORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;CYCLORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# cyclora_qtest(DIR LIBS ... [SESSION_BUS tst_Name...]): one QtTest executable per DIR/tst_*.cpp. Those named
# after SESSION_BUS run on a private D-Bus session bus of their own (dbus-run-session), on which no installed
# service is started on demand.
function(cyclora_qtest dir)
  cmake_parse_arguments(T "" "" "LIBS;SESSION_BUS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  foreach(file IN LISTS files)
    get_filename_component(base ${file} NAME_WE)
    get_filename_component(folder ${dir} NAME)
    set(name ${folder}_${base})
    add_executable(${name} ${file})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
    if(base IN_LIST T_SESSION_BUS)
      add_test(NAME ${name} COMMAND dbus-run-session
        --config-file=${PROJECT_SOURCE_DIR}/tests/support/session-bus.conf -- $<TARGET_FILE:${name}>)
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;CYCLORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;CYCLORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()
