# Brings a runtime tree (the folder the program runs in) up to date with the
# shipped state, without touching the user's files. Run as a script:
#
#   cmake -DSHIPPED=<shipped tree> -DRUNTIME=<runtime tree> -P ZrRuntimeTree.cmake
#
# Shipped read-only files (definitions, factory profile and configuration,
# language packs, sounds, skins, font) are refreshed whenever they differ.
# The user's files are laid out once and then belong to the user:
#  - the profiles modules/setting/p<n>.bin and the configuration
#    modules/setting/apConfig.bin are copied only when missing (a missing one
#    would read as a profile without a single value);
#  - the macro library modules/macro/ is copied only when the folder does not
#    exist yet, so a macro the user renamed or deleted never comes back.
# The program applies the same rule when it lays out a per-user folder
# (data/data_home.cpp).

if(NOT SHIPPED OR NOT RUNTIME)
    message(FATAL_ERROR "usage: cmake -DSHIPPED=<dir> -DRUNTIME=<dir> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
if(NOT IS_DIRECTORY "${SHIPPED}")
    message(FATAL_ERROR "no shipped tree at ${SHIPPED}")
endif()

# Decided before anything is copied: the library is laid out only into a
# runtime tree that never had one.
set(_macro_library_new TRUE)
if(EXISTS "${RUNTIME}/modules/macro")
    set(_macro_library_new FALSE)
endif()

file(GLOB_RECURSE _files LIST_DIRECTORIES FALSE RELATIVE "${SHIPPED}" "${SHIPPED}/*")
foreach(rel IN LISTS _files)
    set(_from "${SHIPPED}/${rel}")
    set(_to "${RUNTIME}/${rel}")
    if(rel MATCHES "^modules/macro/")
        if(NOT _macro_library_new)
            continue()
        endif()
        set(_mode "")
    elseif(rel MATCHES "^modules/setting/(p[0-9]+|apConfig)\\.bin$")
        if(EXISTS "${_to}" OR IS_SYMLINK "${_to}")
            continue()
        endif()
        set(_mode "")
    else()
        set(_mode ONLY_IF_DIFFERENT)
    endif()
    get_filename_component(_dir "${_to}" DIRECTORY)
    file(MAKE_DIRECTORY "${_dir}")
    file(COPY_FILE "${_from}" "${_to}" ${_mode})
endforeach()
if(_macro_library_new)
    file(MAKE_DIRECTORY "${RUNTIME}/modules/macro")
endif()
