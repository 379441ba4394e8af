# The emoji art an installed game carries: for each set the game reads, the files its emoji table
# uses (or the whole set), copied at build time into <build>/art/<name>/ with the set's license,
# and the vector pictures the game draws large.
set(VELMORA_NPM_DIR "" CACHE PATH "node_modules of the emoji sets (default: the per-user folder tools/setup.sh fills)")
if(NOT VELMORA_NPM_DIR)
  if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(VELMORA_NPM_DIR "$ENV{XDG_DATA_HOME}/velmora/npm/node_modules")
  else()
    set(VELMORA_NPM_DIR "$ENV{HOME}/.local/share/velmora/npm/node_modules")
  endif()
endif()
set(VELMORA_ART_DIR "${CMAKE_BINARY_DIR}/art")
file(MAKE_DIRECTORY "${VELMORA_ART_DIR}")

# velmora_art_set(NAME FROM <folder> EXTENSIONS <ext>... LICENSE <file> [WHOLE]): one set; NAME is
# the folder the game looks for under art/, EXTENSIONS are tried in the art loader's order; WHOLE
# copies every picture of the set, not only those the emoji table names.
function(velmora_art_set name)
  cmake_parse_arguments(PARSE_ARGV 1 set "WHOLE" "FROM;LICENSE" "EXTENSIONS")
  set(stamp "${CMAKE_BINARY_DIR}/art-${name}.stamp")
  set(map "${PROJECT_SOURCE_DIR}/assets/emoji_map.json")
  set(inputs "${map}" "${set_LICENSE}" "${PROJECT_SOURCE_DIR}/packaging/copy_art.cmake")
  # A set installed after the first build is picked up by the next configure.
  if(IS_DIRECTORY "${set_FROM}")
    list(APPEND inputs "${set_FROM}")
  endif()
  list(JOIN set_EXTENSIONS "," extensions)
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DMAP=${map} -DNAME=${name} -DFROM=${set_FROM} -DEXTENSIONS=${extensions}
            -DLICENSE=${set_LICENSE} -DOUT=${VELMORA_ART_DIR} -DSTAMP=${stamp} -DWHOLE=${set_WHOLE}
            -P "${PROJECT_SOURCE_DIR}/packaging/copy_art.cmake"
    DEPENDS ${inputs}
    COMMENT "Copying the ${name} art set")
  set_property(GLOBAL APPEND PROPERTY velmora_art_stamps "${stamp}")
endfunction()

# Whole: a player may type any emoji of the set in a name, and a text draws it from here.
velmora_art_set(fluent-emoji-3d FROM "${VELMORA_NPM_DIR}/@lobehub/fluent-emoji-3d/assets"
                EXTENSIONS webp png LICENSE "${PROJECT_SOURCE_DIR}/packaging/licenses/fluent-emoji-3d.txt" WHOLE)

# The vector edition, for art drawn larger than 256 px (a portrait, a girl's face): the pictures
# assets/emoji_vector.json names, taken out of the set's one JSON file by velmora_vector_art into
# <build>/art/fluent-emoji/, where an installed game looks for them.
set(vector_icons "${VELMORA_NPM_DIR}/@iconify-json/fluent-emoji/icons.json")
set(vector_names "${PROJECT_SOURCE_DIR}/assets/emoji_vector.json")
set(vector_license "${PROJECT_SOURCE_DIR}/packaging/licenses/fluent-emoji.txt")
set(vector_stamp "${CMAKE_BINARY_DIR}/art-fluent-emoji.stamp")
if(EXISTS "${vector_icons}")
  add_custom_command(OUTPUT "${vector_stamp}"
    COMMAND velmora_vector_art "${vector_icons}" "${vector_names}" "${VELMORA_ART_DIR}/fluent-emoji" "${vector_license}"
    COMMAND ${CMAKE_COMMAND} -E touch "${vector_stamp}"
    DEPENDS velmora_vector_art "${vector_icons}" "${vector_names}" "${vector_license}"
    COMMENT "Taking the fluent-emoji vector art out of its set")
  set_property(GLOBAL APPEND PROPERTY velmora_art_stamps "${vector_stamp}")
else()
  message(STATUS "art: the vector set is not at ${vector_icons}; the installed game draws large art from the "
                 "256 px set (tools/setup.sh installs it)")
endif()

get_property(art_stamps GLOBAL PROPERTY velmora_art_stamps)
add_custom_target(velmora_art ALL DEPENDS ${art_stamps})
