include(GenerateExportHeader)

# Shared compile settings of every target of the system.
function(sizoria_target_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_17)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        AUTOMOC ON
        AUTOUIC ON
        AUTORCC ON)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Exact IEEE arithmetic: no fused multiply-add, no fast-math shortcuts.
function(sizoria_exact_float target)
    target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()

# sizoria_add_library(<Name> [NUMERIC]
#                     SOURCES <files...>
#                     [INCLUDE_DIRS <dirs...>]
#                     [PUBLIC_LIBS <targets...>] [PRIVATE_LIBS <targets...>])
#
# Declares the shared library <Name> with the alias Sizoria::<Name>. Its export
# header is <name>_export.h with the macro <NAME>_EXPORT. Public headers live in
# the current folder (plus INCLUDE_DIRS). NUMERIC keeps floating-point steps exact.
function(sizoria_add_library name)
    cmake_parse_arguments(ARG "NUMERIC" "" "SOURCES;INCLUDE_DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    string(TOLOWER ${name} lower)

    add_library(${name} SHARED ${ARG_SOURCES})
    add_library(Sizoria::${name} ALIAS ${name})
    sizoria_target_defaults(${name})
    if(ARG_NUMERIC)
        sizoria_exact_float(${name})
    endif()

    set(export_dir ${CMAKE_CURRENT_BINARY_DIR}/export)
    generate_export_header(${name}
        BASE_NAME ${name}
        EXPORT_FILE_NAME ${export_dir}/${lower}_export.h)

    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name} PUBLIC
        ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE_DIRS} ${export_dir})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    install(TARGETS ${name} LIBRARY DESTINATION lib RUNTIME DESTINATION bin)
endfunction()
