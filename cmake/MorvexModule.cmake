# One static library per source folder.
#
#   morvex_add_module(<name> [LIBS <targets>...])
#
# builds morvex_<name> from every .cpp/.h of the calling folder (not its subfolders, not main.cpp)
# and links the outside libraries given. Modules do not link each other: the program and the
# tests link all of them as one rescanned group (morvex_all), so calls may go both ways between
# folders without a cycle in the target graph.
function(morvex_add_module name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(morvex_${name} STATIC ${sources})
    target_link_libraries(morvex_${name} PUBLIC morvex_deps ${ARG_LIBS})
    # A Qt header that joins the folder (a new file, or one brought in by a merge) must be run
    # through moc at once: make the moc step depend on its list of headers, which cmake
    # rewrites when the glob above changes.
    set_property(TARGET morvex_${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS
        ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/morvex_${name}_autogen.dir/AutogenInfo.json)
    set_property(GLOBAL APPEND PROPERTY MORVEX_MODULES morvex_${name})
endfunction()

function(morvex_finish_modules)
    get_property(modules GLOBAL PROPERTY MORVEX_MODULES)
    list(JOIN modules "," joined)
    add_library(morvex_all INTERFACE)
    target_link_libraries(morvex_all INTERFACE morvex_deps "$<LINK_GROUP:RESCAN,${joined}>")
endfunction()
