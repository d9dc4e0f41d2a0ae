# Warnings for every target of the project: the same set for the libraries, the
# program, the tests and the benchmarks.
function(artnet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wimplicit-fallthrough)
  if(ARTNET_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
