set(K47_SANITIZERS "" CACHE STRING "What to pass to -fsanitize. Needs GCC or Clang, and a debug build")

if(K47_SANITIZERS)
    add_compile_options(-fsanitize=${K47_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
        "SHELL:-include \"${CMAKE_CURRENT_LIST_DIR}/FatalAssertions.h\"")
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${K47_SANITIZERS})
endif()
