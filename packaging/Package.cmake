# cpack -G DEB: two packages, as a distribution splits a program like this:
# - brookpass-calc: the command line, its man page and the example projects;
#   it needs the C++ runtime and libcsv only, so a server or a batch machine
#   gets no Qt with it;
# - brookpass: the desktop program with its man page, desktop entry, file
#   type, icons and metainfo (the help is built in); it needs Qt, what Qt
#   loads at run time (the platform plugins) or the program asks for by name
#   (the fonts standing in for the forms' fonts), and brookpass-calc of the
#   same version, whose examples it opens.
# The shared libraries each links are found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME brookpass)
set(CPACK_PACKAGE_VENDOR "The Brookpass Project")
set(CPACK_PACKAGE_CONTACT "The Brookpass Project <${BROOKPASS_BUG_ADDRESS}>")
if(BROOKPASS_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${BROOKPASS_HOMEPAGE})
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_BROOKPASS_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/RemoveComments.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL calc)
if(BROOKPASS_DESKTOP)
  list(APPEND CPACK_COMPONENTS_ALL desktop)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE brookpass)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Descriptions: the synopsis, then lines within 80 columns once the package
# tools indent them by one blank.
set(CPACK_DEBIAN_CALC_PACKAGE_NAME brookpass-calc)
string(JOIN "\n" CPACK_DEBIAN_CALC_DESCRIPTION
  "hydraulic analysis of road and drainage culverts, command line"
  "brookpass-calc solves Brookpass project files, lists of them or the culverts"
  "of a CSV inventory table, on as many threads as there are cores, and prints"
  "their results as text, JSON or CSV: for up to five discharges through one"
  "culvert barrel (round, ellipse, arch, box or user-defined), the flow regime,"
  "the water-surface profile, the headwater, freeboard, head loss and"
  "velocities, a summary of what governs, the performance curve and an"
  "inlet-control check. The example projects are installed with it."
  "The desktop program is in the package brookpass.")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME brookpass)
string(JOIN "\n" CPACK_DEBIAN_DESKTOP_DESCRIPTION
  "hydraulic analysis of a road or drainage culvert"
  "Brookpass finds, for up to five discharges through one culvert barrel"
  "(round, ellipse, arch, box or user-defined), the flow regime, the"
  "water-surface profile, the headwater, freeboard, head loss and velocities,"
  "and shows them as tables, a summary of what governs, a profile plot, a"
  "rating curve and a performance curve with an inlet-control check. It prints"
  "them, copies them, and exports PDF, CSV, PNG and SVG files."
  "This package holds the desktop program; the command line is brookpass-calc.")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS
    "brookpass-calc (= ${PROJECT_VERSION}), qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
