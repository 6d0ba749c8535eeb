# cpack -G DEB: one package "brookpass" with both programs, stripped, with
# its Debian dependencies: the shared libraries found by dpkg-shlibdeps, and
# what Qt loads at run time (the platform plugins) or the program asks for by
# name (the fonts standing in for the forms' fonts).
set(CPACK_PACKAGE_NAME brookpass)
set(CPACK_PACKAGE_VENDOR "The Brookpass Project")
set(CPACK_PACKAGE_CONTACT "The Brookpass Project <maintainers@brookpass.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hydraulic analysis of a road or drainage culvert")
set(CPACK_PACKAGE_DESCRIPTION
    "Brookpass finds, for up to five discharges through one culvert barrel (round, ellipse,\n"
    "arch, box or user-defined), the flow regime, the water-surface profile, the headwater,\n"
    "freeboard, head loss and velocities, and shows them as tables, a summary of what\n"
    "governs, a profile plot, a rating curve and a performance curve. brookpass-calc\n"
    "solves project files, or the culverts of a CSV table, from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
