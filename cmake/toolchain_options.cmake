set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-psabi)
# Prices and their labels depend on exact single-precision results.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

set(DAUBERY_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
if(DAUBERY_SANITIZE)
    add_compile_options(-fsanitize=${DAUBERY_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${DAUBERY_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    # Left to itself, mold starts the writable segment one page past the end of the code, at the same offset
    # within its page, and places a zero thread-local there: it takes no room, so the first section after it,
    # once aligned, may begin the next page. The range made read-only after relocation then begins on the page
    # between, which nothing maps, and the loader refuses to start the program. Keeping code and data on pages
    # of their own starts the writable segment on a page boundary, whatever the size of the code.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-code)
endif()

# Every program is checked as it is linked, so that a layout the loader would refuse fails the build.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/check-relro --link)
