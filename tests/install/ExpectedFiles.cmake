# What an installation under /usr holds, relative to the root it is installed into.
# Sets expected_files; needs WITH_GUI.
set(expected_files
    usr/bin/wegbild-calc
    usr/share/man/man1/wegbild-calc.1
    usr/share/bash-completion/completions/wegbild-calc
    usr/share/zsh/vendor-completions/_wegbild-calc
    usr/share/fish/vendor_completions.d/wegbild-calc.fish
)
if(WITH_GUI)
    list(APPEND expected_files
        usr/bin/wegbild
        usr/share/applications/wegbild.desktop
        usr/share/metainfo/com.kalvor.wegbild.metainfo.xml
        usr/share/icons/hicolor/scalable/apps/wegbild.svg
    )
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
        list(APPEND expected_files usr/share/icons/hicolor/${size}x${size}/apps/wegbild.png)
    endforeach()
endif()
list(SORT expected_files)

# Fails unless the tree under root holds exactly the expected files.
function(check_tree root what)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(SORT found)
    set(missing ${expected_files})
    list(REMOVE_ITEM missing ${found})
    set(unexpected ${found})
    list(REMOVE_ITEM unexpected ${expected_files})
    if(missing OR unexpected)
        list(JOIN missing "\n  " missing_text)
        list(JOIN unexpected "\n  " unexpected_text)
        message(FATAL_ERROR "${what} under ${root}\nmissing:\n  ${missing_text}\n"
                            "unexpected:\n  ${unexpected_text}")
    endif()
endfunction()

# Fails unless the command succeeds; its standard output goes to out_var.
function(run_checked out_var)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nfailed (${rc}):\n${err}${out}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
