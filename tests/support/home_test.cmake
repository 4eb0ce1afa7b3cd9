# The tests keep to folders of their own: test programs whose tests open a file dialog and play
# sounds, run with HOME an empty folder and no XDG folder set, leave it empty.
#   cmake -DPROGRAM=<test program> -DFILTER=<gtest filter> -DHOME=<scratch folder> -P home_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME --unset=XDG_CACHE_HOME
          --unset=XDG_DATA_HOME --unset=XDG_RUNTIME_DIR HOME=${HOME}
          ${PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "${PROGRAM} failed (${failed}):\n${said}")
endif()
file(GLOB_RECURSE written LIST_DIRECTORIES true ${HOME}/* ${HOME}/.*)
if(written)
  list(JOIN written "\n  " written)
  message(FATAL_ERROR "written into the home:\n  ${written}")
endif()
