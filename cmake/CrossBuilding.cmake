# What it takes to build Debian's JUCE for Windows with MinGW. Nothing here applies to any other build.

# The module must need no DLL beyond Windows' own.
add_link_options(-static)

# Wine shows the build machine's files as this drive. It goes before every path that is compiled into a program.
set(K47_RUN_TIME_DRIVE "Z:")

# MinGW aligns the stack to only 16 bytes, yet spills AVX registers with moves that need 32.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wa,-muse-unaligned-vector-move>)

# The framework has no DirectWrite for MinGW, and Debian has no MinGW build of these codecs.
target_compile_definitions(k47_juce_settings INTERFACE JUCE_USE_DIRECTWRITE=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)

# Nor of libpng and libjpeg, for which there is no switch. The product decodes no images, so a copy of the graphics
# module's source file includes NoImageCodecs.h in place of the two loaders.
block()
    set(folder "${JUCE_MODULES_DIR}/juce_graphics")
    set(copy "${PROJECT_BINARY_DIR}/juce_graphics.cpp")

    file(READ "${folder}/juce_graphics.cpp" source)
    string(REGEX REPLACE "image_formats/juce_(JPEG|PNG)Loader.cpp" "cmake/NoImageCodecs.h" source "${source}")
    string(REGEX REPLACE "#include \"([a-z_/]*juce_)" "#include \"juce_graphics/\\1" source "${source}")
    file(CONFIGURE OUTPUT "${copy}" CONTENT "@source@" @ONLY)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${folder}/juce_graphics.cpp")
    set_property(TARGET juce_graphics PROPERTY INTERFACE_SOURCES "${copy}")
endblock()

# GoogleTest is compiled along with the tests, once they look for it.
set(K47_GOOGLETEST_SOURCE "" CACHE PATH "GoogleTest's source folder")
set(BUILD_GMOCK OFF CACHE BOOL "")
include(FetchContent)
FetchContent_Declare(GTest SOURCE_DIR "${K47_GOOGLETEST_SOURCE}" SYSTEM OVERRIDE_FIND_PACKAGE)
