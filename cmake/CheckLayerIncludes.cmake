# Include rules of the layers, run as a test (cmake -DSOURCE_DIR=... -P CheckLayerIncludes.cmake):
# a folder may include only what lies at its own layer or below. The kits of the package shapes
# (families/kits) stand below the families: a kit may include core/, batch/controllers/ and other
# kits, never a family. The host (host/) stands on host/api and host/files alone, below the
# plug-in: it includes nothing of core/. Each rule names a folder, the
# include prefixes it must not use, and the exceptions to them. Tests are not checked.

set(rules
  # folder           | forbidden prefixes                          | allowed after all ("-": none)
  "host/files|core/,host/,shell/,batch/,reports/,families/,ui/,tools/|host/files/"
  "host|core/,shell/,batch/,reports/,families/,ui/,tools/|-"
  "core/base|core/,host/,shell/,batch/,reports/,families/,ui/|core/base/"
  "core/host|core/,shell/,batch/,reports/,families/,ui/|core/base/,core/host/"
  "core|shell/,batch/,reports/,families/,ui/|-"
  "batch/controllers|shell/,batch/,reports/,families/,ui/|batch/controllers/"
  "batch|shell/,families/,ui/|-"
  "batch/dialog|shell/,families/|-"
  "reports|shell/,batch/,families/,ui/|-"
  "families|shell/,batch/,reports/,ui/|batch/controllers/"
  "families/kits|shell/,batch/,reports/,families/,ui/|batch/controllers/,families/kits/"
  "ui|shell/,batch/,reports/,families/|-"
  "tools|shell/,ui/|-"
)

set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  list(GET parts 2 allowed)
  string(REPLACE "," ";" forbidden "${forbidden}")
  string(REPLACE "," ";" allowed "${allowed}")
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
    # A folder's rule covers the folders below it that have no rule of their own; the wizard pages
    # of the families are widgets and may use ui/.
    if(folder STREQUAL "core" AND relative MATCHES "^core/(base|host)/")
      continue()
    endif()
    if(folder STREQUAL "host" AND relative MATCHES "^host/files/")
      continue()
    endif()
    if(folder STREQUAL "batch" AND relative MATCHES "^batch/(controllers|dialog)/")
      continue()
    endif()
    if(folder STREQUAL "families" AND relative MATCHES "^families/kits/")
      continue()
    endif()
    set(own_forbidden ${forbidden})
    set(own_allowed ${allowed})
    if(folder MATCHES "^families" AND relative MATCHES "/pages/")
      list(REMOVE_ITEM own_forbidden "ui/")
      list(APPEND own_allowed "families/common/pages/")
    endif()
    file(STRINGS "${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" path "${line}")
      set(bad FALSE)
      foreach(prefix IN LISTS own_forbidden)
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
          set(bad TRUE)
        endif()
      endforeach()
      foreach(prefix IN LISTS own_allowed)
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
          set(bad FALSE)
        endif()
      endforeach()
      if(bad)
        string(APPEND failures "  ${relative} includes \"${path}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes across the layers:\n${failures}")
endif()
