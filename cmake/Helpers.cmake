# Helper functions that keep each library's and game's CMakeLists short.

# Test sources are built without optimisation and debug information in the optimised
# builds: they are a third of the compile time, and the code they test keeps its flags.
function(lvb_quick_test_build name)
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0>
                                         $<$<CONFIG:RelWithDebInfo,Release>:-g0>)
endfunction()

# A test executable on GoogleTest with the given main, run by CTest.
function(lvb_gtest name main)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${main} GTest::gtest)
  lvb_quick_test_build(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

#   add_qt_test(<name> SOURCES ... LIBS ...): tests with a QApplication, without a display.
# A program with fit tests (TextePassenTest) runs them once more at scale 2, where Qt draws
# text unhinted, as <name>_scale2.
function(add_qt_test name)
  lvb_gtest(${name} lvb_test_main_qt ${ARGN})
  target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  get_target_property(sources ${name} SOURCES)
  if(sources MATCHES "TextePassenTest")
    add_test(NAME ${name}_scale2 COMMAND ${name} --gtest_filter=TextePassenTest.*)
    set_tests_properties(${name}_scale2 PROPERTIES TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
  endif()
endfunction()

#   add_x11_test(<name> SOURCES ... LIBS ...): tests that need a real X server; the
# executable starts a private Xvfb of its own.
function(add_x11_test name)
  lvb_gtest(${name} lvb_test_main_x11 ${ARGN})
  target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
endfunction()

#   add_core_test(<name> SOURCES ... LIBS ...): plain C++ tests, no Qt.
function(add_core_test name)
  lvb_gtest(${name} GTest::gtest_main ${ARGN})
endfunction()

# Runs the asset tool for the files of a group into outdir; the outputs' paths
# go into the variable named by outvar.
function(lvb_make_assets group outdir files outvar)
  set(outputs "")
  foreach(f IN LISTS files)
    list(APPEND outputs ${outdir}/${f})
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND assettool_${group} ${group} ${outdir} ${files}
    DEPENDS assettool_${group}
    COMMENT "Making the ${group} files in ${outdir}"
    VERBATIM)
  set(${outvar} ${outputs} PARENT_SCOPE)
endfunction()

# Pictures drawn by the asset tool and embedded as Qt resources under :/<group>/, each
# a.png as :/<group>/a.bild, uncompressed and ready to draw (load with shell::bild).
# The resource file (rcc --binary) goes into the program as data by the assembler's
# .incbin, 4-byte aligned so that the pictures are used in place, and registers itself
# at start: the object is linked into every program and test that links <target>.
#   add_picture_assets(<target> GROUP <group> FILES a.png b.png ...)
function(add_picture_assets target)
  cmake_parse_arguments(A "" "GROUP" "FILES" ${ARGN})
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/pictures/${A_GROUP})
  list(TRANSFORM A_FILES REPLACE "\\.png$" ".bild")
  lvb_make_assets(${A_GROUP} ${outdir} "${A_FILES}" outputs)

  set(name ${target}_${A_GROUP}_pictures)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name})
  set(entries "")
  foreach(f IN LISTS A_FILES)
    string(APPEND entries "<file alias=\"${f}\">${A_GROUP}/${f}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${base}.qrc
    CONTENT "<RCC><qresource prefix=\"/${A_GROUP}\">\n${entries}</qresource></RCC>\n")
  add_custom_command(
    OUTPUT ${base}.rcc
    COMMAND Qt6::rcc --binary --no-compress --output ${base}.rcc ${base}.qrc
    DEPENDS ${base}.qrc ${outputs} Qt6::rcc
    COMMENT "Making the ${A_GROUP} pictures' resource file"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "lvb_${name}" symbol)
  file(CONFIGURE OUTPUT ${base}.cpp @ONLY CONTENT [[
// Made by add_picture_assets: the pictures of @A_GROUP@ as data, registered at start.
#include <QResource>

asm(R"(
    .pushsection .rodata.@symbol@, "a"
    .balign 16
    .globl @symbol@
    .hidden @symbol@
    .type @symbol@, %object
@symbol@:
    .incbin "@base@.rcc"
    .size @symbol@, . - @symbol@
    .popsection
)");

extern "C" const uchar @symbol@[];

namespace {
struct Registration {
    Registration() { QResource::registerResource(@symbol@); }
    ~Registration() { QResource::unregisterResource(@symbol@); }
} registration;
} // namespace
]])
  set_source_files_properties(${base}.cpp PROPERTIES OBJECT_DEPENDS ${base}.rcc)
  add_library(${name} OBJECT ${base}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core)

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # As Qt's own resources of static libraries: the object goes to the consumers' links.
    target_link_libraries(${target} INTERFACE
      "$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,STATIC_LIBRARY>>:$<TARGET_OBJECTS:${name}>>"
      ${name})
  else()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${name}>)
  endif()
endfunction()

# Files the asset tool writes into a program folder (sounds).
#   add_program_assets(<program> GROUP <group> FILES START.WAV ...)
function(add_program_assets program)
  cmake_parse_arguments(A "" "GROUP" "FILES" ${ARGN})
  lvb_make_assets(${A_GROUP} ${LVB_BIN_DIR}/${program} "${A_FILES}" outputs)
  add_custom_target(${program}_${A_GROUP}_files ALL DEPENDS ${outputs})
  add_dependencies(${program} ${program}_${A_GROUP}_files)
endfunction()

# A game's program: only main.cpp, built into its own program folder.
#   add_game(<Program> VERSION x.y.z SOURCES main.cpp LIBS ...)
function(add_game program)
  cmake_parse_arguments(G "" "VERSION" "SOURCES;LIBS" ${ARGN})
  add_executable(${program} ${G_SOURCES})
  target_link_libraries(${program} PRIVATE ${G_LIBS})
  set_target_properties(${program} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${LVB_BIN_DIR}/${program})
  add_dependencies(${program} lvb_sound)
  string(REPLACE "." ";" parts ${G_VERSION})
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 patch)
  target_compile_definitions(${program} PRIVATE
    LVB_VERSION_MAJOR=${major} LVB_VERSION_MINOR=${minor} LVB_VERSION_PATCH=${patch})
  set_property(GLOBAL APPEND PROPERTY LVB_PROGRAMS "${program} ${G_VERSION}")
endfunction()

# Turns AUTOMOC on for every target that links Qt, directly or through other targets,
# and off for the rest (plain C++ needs no moc scan); a target that sets AUTOMOC itself
# keeps it. Called once at the end of the top-level CMakeLists.
function(lvb_automoc_where_qt_is_linked)
  lvb_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_property(chosen TARGET ${target} PROPERTY AUTOMOC SET)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       AND NOT chosen)
      lvb_links_qt(${target} qt)
      set_property(TARGET ${target} PROPERTY AUTOMOC ${qt})
    endif()
  endforeach()
endfunction()

# The targets defined in dir and the directories below it.
function(lvb_targets_below dir outvar)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lvb_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${outvar} ${targets} PARENT_SCOPE)
endfunction()

# ON when target links a Qt6:: target, directly or through the targets it links.
function(lvb_links_qt target outvar)
  get_property(known GLOBAL PROPERTY LVB_LINKS_QT_${target} SET)
  if(known)
    get_property(result GLOBAL PROPERTY LVB_LINKS_QT_${target})
    set(${outvar} ${result} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY LVB_LINKS_QT_${target} OFF)
  set(result OFF)
  set(libs "")
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    get_target_property(direct ${target} LINK_LIBRARIES)
    list(APPEND libs ${direct})
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  list(APPEND libs ${interface})
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^Qt6?::")
      set(result ON)
    elseif(TARGET "${lib}")
      lvb_links_qt(${lib} qt)
      if(qt)
        set(result ON)
      endif()
    endif()
    if(result)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY LVB_LINKS_QT_${target} ${result})
  set(${outvar} ${result} PARENT_SCOPE)
endfunction()
