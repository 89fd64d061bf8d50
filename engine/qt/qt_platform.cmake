# The platform library: everything of the app that touches Qt's window system, network and
# positioning.
find_package(Qt6 REQUIRED COMPONENTS Widgets Network Positioning WebEngineWidgets)
# zlib: the answers' bodies are decoded by the app, not by Qt.
find_package(ZLIB REQUIRED)

# The web view, in a module that the platform loads when the first page is shown.
add_library(zv_engine_qt_web MODULE web/web_view_module.cpp platform/web_page_policy.cpp)
target_include_directories(zv_engine_qt_web PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zv_engine_qt_web PRIVATE Qt6::Widgets Qt6::Network Qt6::WebEngineWidgets)

add_library(zv_engine_qt STATIC ${ZV_ENGINE_QT_SOURCES})
target_link_libraries(zv_engine_qt
  PUBLIC zv_engine zv_engine_qtfonts Qt6::Widgets Qt6::Network
  PRIVATE Qt6::Positioning ZLIB::ZLIB)
add_dependencies(zv_engine_qt zv_engine_qt_web)
# Where the module is looked for first; beside the executable after that.
target_compile_definitions(zv_engine_qt PRIVATE
  ZV_WEB_VIEW_MODULE="$<TARGET_FILE:zv_engine_qt_web>"
  ZV_WEB_VIEW_MODULE_NAME="$<TARGET_FILE_NAME:zv_engine_qt_web>")
