# The folders are the levels of the program. A folder may include and link only
# folders of a lower level (never one of its own level but its own), and the model
# levels link no QtGui or QtWidgets. zantle_check_layers() enforces this at
# configure time, after every folder has been added:
#  - every #include "folder/..." of a folder's sources names the folder itself or
#    a lower folder, and a folder that its targets actually link;
#  - no model library's link closure holds Qt6::Gui or Qt6::Widgets.
# A violation stops the configure step with the file and line.

# Level of each folder, lowest first. Folders of the same level know nothing of
# each other.
set(ZANTLE_LEVELS
  core=0
  canvas=1 preview=1 adapter=1
  arrows=2
  editor=3
  wording=4
  ui=5
  app=6 cli=6
  tools=7)
set(ZANTLE_MODEL_FOLDERS core canvas preview adapter arrows editor)

function(_zantle_level folder out)
  set(level "")
  foreach(entry IN LISTS ZANTLE_LEVELS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    if(name STREQUAL folder)
      set(level ${value})
    endif()
  endforeach()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

# The targets that `target` links, directly or through other targets (names only,
# imported targets such as Qt6::Gui included).
function(_zantle_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(link IN LISTS links)
      # Generator expressions (e.g. $<LINK_ONLY:...>) wrap a plain name.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# The project folder that defines `target`, or "" for outside targets.
function(_zantle_target_folder target out)
  set(folder "")
  if(TARGET ${target})
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
      get_target_property(dir ${target} SOURCE_DIR)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
      set(folder "${rel}")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(zantle_check_layers)
  set(problems "")
  foreach(entry IN LISTS ZANTLE_LEVELS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 folder)
    list(GET pair 1 level)
    get_directory_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} BUILDSYSTEM_TARGETS)

    # What the folder's targets link, as folders; and the Qt modules they pull in.
    set(linked_folders ${folder})
    foreach(target IN LISTS targets)
      _zantle_link_closure(${target} closure)
      foreach(dep IN LISTS closure)
        _zantle_target_folder(${dep} dep_folder)
        if(dep_folder)
          list(APPEND linked_folders ${dep_folder})
        endif()
        if(folder IN_LIST ZANTLE_MODEL_FOLDERS AND dep MATCHES "^Qt6::(Gui|Widgets)$")
          list(APPEND problems "${target} (a model library in ${folder}/) links ${dep}")
        endif()
      endforeach()
    endforeach()

    file(GLOB sources ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} lines REGEX "^#include \"[a-z_]+/")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
        if(included STREQUAL folder)
          continue()
        endif()
        _zantle_level(${included} included_level)
        if(included_level STREQUAL "")
          list(APPEND problems "${rel}: includes ${included}/, which is not a level")
        elseif(NOT included_level LESS level)
          list(APPEND problems
               "${rel}: includes ${included}/ (level ${included_level}) from level ${level}")
        elseif(NOT included IN_LIST linked_folders)
          list(APPEND problems "${rel}: includes ${included}/, which ${folder}/ does not link")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The folders break their levels:\n  ${text}")
  endif()
endfunction()
