# What an installation under the prefix PREFIX (/usr unless given) holds, relative to the root
# it is installed into, by install component (= Debian package). Needs WITH_GUI; SCHEMA_PATH,
# where the build's wegbild-calc says its JSON schema is, and SCHEMA, the schema's source, for
# check_schema_named. Sets
#   prefix_dir                 PREFIX relative to the root
#   packages                   the components, wegbild-calc first
#   installed_files_<package>  what `cmake --install` puts there for the component
#   package_files_<package>    what the Debian package holds: the same plus its copyright and
#                              changelog, which only the package carries
#   installed_files            everything `cmake --install` puts there
if(NOT DEFINED PREFIX)
    set(PREFIX /usr)
endif()
string(REGEX REPLACE "^/+" "" prefix_dir "${PREFIX}")
set(packages wegbild-calc)
set(installed_files_wegbild-calc
    ${prefix_dir}/bin/wegbild-calc
    ${prefix_dir}/share/man/man1/wegbild-calc.1.gz
    ${prefix_dir}/share/bash-completion/completions/wegbild-calc
    ${prefix_dir}/share/zsh/vendor-completions/_wegbild-calc
    ${prefix_dir}/share/fish/vendor_completions.d/wegbild-calc.fish
    ${prefix_dir}/share/wegbild-calc/wegbild-calc.schema.json
)
if(WITH_GUI)
    list(APPEND packages wegbild)
    set(installed_files_wegbild
        ${prefix_dir}/bin/wegbild
        ${prefix_dir}/share/applications/wegbild.desktop
        ${prefix_dir}/share/man/man1/wegbild.1.gz
        ${prefix_dir}/share/metainfo/com.kalvor.wegbild.metainfo.xml
        ${prefix_dir}/share/icons/hicolor/scalable/apps/wegbild.svg
        ${prefix_dir}/share/mime/packages/wegbild.xml
        ${prefix_dir}/share/icons/hicolor/scalable/mimetypes/application-x-wegbild.svg
    )
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
        list(APPEND installed_files_wegbild
             ${prefix_dir}/share/icons/hicolor/${size}x${size}/apps/wegbild.png
             ${prefix_dir}/share/icons/hicolor/${size}x${size}/mimetypes/application-x-wegbild.png)
    endforeach()
endif()
set(installed_files "")
foreach(package IN LISTS packages)
    set(package_files_${package} ${installed_files_${package}}
        ${prefix_dir}/share/doc/${package}/copyright ${prefix_dir}/share/doc/${package}/changelog.Debian.gz)
    list(SORT installed_files_${package})
    list(SORT package_files_${package})
    list(APPEND installed_files ${installed_files_${package}})
endforeach()
list(SORT installed_files)

# Fails unless the tree under root holds exactly the files of the list named by expected_var.
function(check_tree root what expected_var)
    set(expected ${${expected_var}})
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(SORT found)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(unexpected ${found})
    list(REMOVE_ITEM unexpected ${expected})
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

# The package file of each package in dir, as deb_<package>; fails unless dir holds exactly
# one for each, named as Debian names them for this version.
function(find_packages dir version)
    file(GLOB debs RELATIVE "${dir}" "${dir}/*.deb")
    list(LENGTH debs count)
    list(LENGTH packages expected_count)
    string(REPLACE "." "\\." version_pattern "${version}")
    if(NOT count EQUAL expected_count)
        message(FATAL_ERROR "Expected the packages ${packages} in ${dir}, found: ${debs}")
    endif()
    foreach(package IN LISTS packages)
        set(named ${debs})
        list(FILTER named INCLUDE REGEX "^${package}_${version_pattern}_[a-z0-9]+\\.deb$")
        if(NOT named)
            message(FATAL_ERROR "No package ${package}_${version}_<arch>.deb in ${dir}: ${debs}")
        endif()
        set(deb_${package} "${dir}/${named}" PARENT_SCOPE)
    endforeach()
endfunction()

# Fails unless the wegbild-calc installed under root says in --help and its man page that its
# JSON schema is at SCHEMA_PATH, and the schema is there.
function(check_schema_named root)
    run_checked(help "${root}/${prefix_dir}/bin/wegbild-calc" --help)
    string(REGEX REPLACE "[ \n]+" " " help "${help}")
    string(FIND "${help}" " ${SCHEMA_PATH} " at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${root}: wegbild-calc --help does not name ${SCHEMA_PATH}:\n${help}")
    endif()
    run_checked(page gzip -dc "${root}/${prefix_dir}/share/man/man1/wegbild-calc.1.gz")
    string(FIND "${page}" "\n.I ${SCHEMA_PATH}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${root}: the man page of wegbild-calc does not name ${SCHEMA_PATH}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${root}${SCHEMA_PATH}" "${SCHEMA}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${root}${SCHEMA_PATH} is not the schema ${SCHEMA}")
    endif()
endfunction()
