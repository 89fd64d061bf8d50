#pragma once

#include <QWidget>

// The web view lives in a module of its own, loaded when the first page is shown: linking the web
// engine into the app would make it set up GL and map the engine's library at start.
//
// The module's one entry point makes a web view without a background of its own as a child of
// `parent`; the page is set through its "url" property.
extern "C" QWidget* zv_make_web_view(QWidget* parent);
using MakeWebView = QWidget* (*)(QWidget* parent);
inline constexpr const char* kMakeWebViewSymbol = "zv_make_web_view";
