# Installs the two libraries, their headers, and what find_package(DhcpRelayModel) reads.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The model finds libZel beside itself, wherever the two are installed.
set_target_properties(DhcpRelayModel PROPERTIES INSTALL_RPATH $ORIGIN)

install(TARGETS Zel DhcpRelayModel EXPORT DhcpRelayModel
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY framework/ Schema DhcpRelay OldDhcpFwd TYPE INCLUDE FILES_MATCHING PATTERN *.h)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/DhcpRelayModel)
install(EXPORT DhcpRelayModel NAMESPACE DhcpRelayModel:: FILE DhcpRelayModelTargets.cmake
        DESTINATION ${package_dir})
write_basic_package_version_file(DhcpRelayModelConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/DhcpRelayModelConfig.cmake
              ${PROJECT_BINARY_DIR}/DhcpRelayModelConfigVersion.cmake
        DESTINATION ${package_dir})
