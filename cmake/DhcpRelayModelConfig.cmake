include("${CMAKE_CURRENT_LIST_DIR}/DhcpRelayModelTargets.cmake")
