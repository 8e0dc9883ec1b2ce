# Warnings and sanitizers for every target of the project.
# zr_setup_target(<target>) is called by each layer for its own targets.

set(ZR_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Qt's qCDebug(category) without a format is a variadic macro called with
    # no variadic argument, which clang's -Wpedantic reports.
    list(APPEND ZR_WARNING_FLAGS -Wno-gnu-zero-variadic-macro-arguments)
endif()

if(ZR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ZR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ZR_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
    endif()
    # Every library is instrumented for coverage; only the fuzz targets link
    # libFuzzer's main (tests/fuzz).
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ZR_TSAN)
    if(ZR_SANITIZE)
        message(FATAL_ERROR "ZR_TSAN and ZR_SANITIZE cannot be combined; use two build folders")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

function(zr_setup_target target)
    target_compile_options(${target} PRIVATE ${ZR_WARNING_FLAGS})
    if(ZR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_FOREACH)
endfunction()
