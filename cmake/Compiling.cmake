# How our own sources are compiled, and how programs share the plug-in's code.

option(K47_WARNINGS_AS_ERRORS "Treat warnings in our own sources as errors" OFF)

if(MSVC)
    add_compile_options(/utf-8)
endif()

# The framework's switches, the same in everything that compiles it.
add_library(k47_juce_settings INTERFACE)
target_compile_definitions(k47_juce_settings INTERFACE
    JUCE_MODAL_LOOPS_PERMITTED=1 # for the tests, which turn the message loop by hand; the plug-in never does
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)
if(JUCE_VERSION VERSION_LESS 8)
    # Debian's JUCE 7 comes under the GPL, which allows this. JUCE 8 has no splash screen.
    target_compile_definitions(k47_juce_settings INTERFACE JUCE_DISPLAY_SPLASH_SCREEN=0)
endif()
target_include_directories(k47_juce_settings INTERFACE "${PROJECT_SOURCE_DIR}")
target_include_directories(k47_juce_settings SYSTEM INTERFACE "${JUCE_MODULES_DIR}") # its warnings are not ours

# k47_sources(<target> <file>...)
# Adds our own sources under the framework's recommended warnings. The warnings are set file by file, because the
# framework's modules are compiled into the same targets.
function(k47_sources target)
    target_sources(${target} PRIVATE ${ARGN})

    get_target_property(warnings juce::juce_recommended_warning_flags INTERFACE_COMPILE_OPTIONS)
    if(K47_WARNINGS_AS_ERRORS)
        list(APPEND warnings $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
    endif()

    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE paths)
    set_property(SOURCE ${paths} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${warnings})
endfunction()

# k47_link_compiled_juce(<target> <library>)
# Links a static library that has the framework's modules compiled into it, without compiling them again.
function(k47_link_compiled_juce target library)
    target_link_libraries(${target} PUBLIC ${library})
    target_compile_definitions(${target} PUBLIC $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
    target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
endfunction()
