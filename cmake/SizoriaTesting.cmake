# sizoria_add_test(<name> [GUI] SOURCES <files...> LIBS <targets...>)
#
# A GoogleTest executable whose cases CTest discovers before running them.
# Tests start a QCoreApplication, or a QApplication with GUI; the offscreen
# platform is chosen by the test main when QT_QPA_PLATFORM is unset.
function(sizoria_add_test name)
    cmake_parse_arguments(ARG "GUI;NUMERIC" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    sizoria_target_defaults(${name})
    if(ARG_NUMERIC)
        sizoria_exact_float(${name})
    endif()
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE sizoria_test_main_gui)
    else()
        target_link_libraries(${name} PRIVATE sizoria_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
