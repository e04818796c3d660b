# SPDX-License-Identifier: MIT
# find_package(velorin) gives the imported target velorin::velorin (libvelorin and velorin.h).
include(${CMAKE_CURRENT_LIST_DIR}/velorinTargets.cmake)
