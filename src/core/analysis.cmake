# The prediction with the lunar date box, and the balloon tips.
target_sources(pikora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/records/lunar_date.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records/prediction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board/balloon_tips.cpp)
# Only the numeric lunar fields are taken from the library; it is glib based.
pkg_check_modules(LUNAR_DATE REQUIRED IMPORTED_TARGET lunar-date-3.0 glib-2.0 gobject-2.0)
target_link_libraries(pikora_core PRIVATE PkgConfig::LUNAR_DATE)
