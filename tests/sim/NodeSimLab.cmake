# artnet-node-sim in the network lab: the program in the node namespace, a console
# scripted from the pc namespace; and the pieces of the program that need no network.
# NodeSimProcess is also how the whole program's tests put a controller on the lab.
find_package(nlohmann_json 3 REQUIRED)
add_library(node_sim_process STATIC NodeSimProcess.cpp NodeSimLog.cpp)
target_include_directories(node_sim_process PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(node_sim_process PUBLIC netlab_support test_support
                      PRIVATE nlohmann_json::nlohmann_json)
target_compile_definitions(node_sim_process
                           PRIVATE ARTNET_NODE_SIM_PATH="$<TARGET_FILE:artnet-node-sim>")
add_dependencies(node_sim_process artnet-node-sim)
artnet_warnings(node_sim_process)

add_executable(node_sim_lab_tests
  NodeSimJsonLogTest.cpp
  NodeSimLabTest.cpp
  NodeSimOtherNodeLabTest.cpp
  NodeSimOptionsTest.cpp)
target_link_libraries(node_sim_lab_tests PRIVATE nodesim node_sim_process netlab_main test_support)
artnet_warnings(node_sim_lab_tests)
gtest_discover_tests(node_sim_lab_tests DISCOVERY_MODE PRE_TEST)
