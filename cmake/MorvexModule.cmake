# The source folders as floors of static libraries, lowest first.
#
#   morvex_floor(<folder>)                             top CMakeLists.txt, one call per floor
#   morvex_add_module(<name> [LIBS <targets>...])      each folder's CMakeLists.txt
#
# morvex_add_module builds morvex_<name> from every .cpp/.h/.c of the calling folder (not its
# subfolders, not the entries main.cpp and player_main.cpp), linking the outside libraries
# given and the floor right below (so every lower floor through it). Nothing links upwards,
# so a call from a lower folder into a higher one is a link error. Link order alone misses an
# upward call whose code a higher folder happens to pull in anyway, so every floor but the top
# one is also linked whole, with only the floors below it, into a small program that is never
# run (morvex_floor<N>_links_alone).
# morvex_all is the top floor: everything, in order.
function(morvex_add_module name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
    list(FILTER sources EXCLUDE REGEX "/(player_)?main\\.cpp$")
    add_library(morvex_${name} STATIC ${sources})
    target_link_libraries(morvex_${name} PUBLIC morvex_deps ${MORVEX_FLOOR_BELOW} ${ARG_LIBS})
    # A Qt header that joins the folder (a new file, or one brought in by a merge) must be run
    # through moc at once: make the moc step depend on its list of headers, which cmake
    # rewrites when the glob above changes.
    set_property(TARGET morvex_${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS
        ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/morvex_${name}_autogen.dir/AutogenInfo.json)
    set_property(GLOBAL APPEND PROPERTY MORVEX_FLOOR_MODULES morvex_${name})
endfunction()

function(morvex_floor folder)
    get_property(below GLOBAL PROPERTY MORVEX_TOP_FLOOR)
    get_property(number GLOBAL PROPERTY MORVEX_FLOOR_COUNT)
    if(NOT number)
        set(number 0)
    endif()
    math(EXPR number "${number} + 1")
    set_property(GLOBAL PROPERTY MORVEX_FLOOR_COUNT ${number})
    set_property(GLOBAL PROPERTY MORVEX_FLOOR_MODULES "")
    set(MORVEX_FLOOR_BELOW ${below})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        add_subdirectory(${folder})
    endif()
    get_property(modules GLOBAL PROPERTY MORVEX_FLOOR_MODULES)
    if(NOT modules)
        return()
    endif()

    set(floor morvex_floor${number})
    add_library(${floor} INTERFACE)
    set_property(TARGET ${floor} PROPERTY MORVEX_MODULES ${modules})
    target_link_libraries(${floor} INTERFACE ${modules})
    set_property(GLOBAL PROPERTY MORVEX_TOP_FLOOR ${floor})

    # The link check of the floor below, now that it is known not to be the top one.
    get_property(unchecked GLOBAL PROPERTY MORVEX_UNCHECKED_FLOOR)
    if(unchecked)
        morvex_link_alone(${unchecked})
    endif()
    set_property(GLOBAL PROPERTY MORVEX_UNCHECKED_FLOOR ${floor})
endfunction()

function(morvex_link_alone floor)
    get_target_property(modules ${floor} MORVEX_MODULES)
    add_executable(${floor}_links_alone ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/link_alone_main.cpp)
    list(JOIN modules "," joined)
    target_link_libraries(${floor}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${joined}>")
    set_target_properties(${floor}_links_alone PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/floors AUTOMOC OFF)
endfunction()

# morvex_all: every module, in floor order (the program, the tests, the benchmarks).
function(morvex_finish_modules)
    get_property(top GLOBAL PROPERTY MORVEX_TOP_FLOOR)
    add_library(morvex_all INTERFACE)
    target_link_libraries(morvex_all INTERFACE ${top})
endfunction()
