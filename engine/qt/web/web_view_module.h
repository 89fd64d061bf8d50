#pragma once

#include <QWidget>

// The web view lives in a module of its own, loaded when the first page is shown: linking the web
// engine into the app would make it set up GL and map the engine's library at start.
//
// The module's one entry point makes a web view without a background of its own as a child of
// `parent`; the page is set through its "url" property. What the page may load is read from the
// view's properties "pageFile", "filesDir" and "httpsHost" (see web_page_policy.h), which the
// caller sets before the page: the view loads nothing else, shows no other address (a link to an
// HTTPS link that the person clicks opens in the system's browser, nothing else does), opens no
// window, offers the page no bridge and no WebTransport, lets its scripts connect nowhere, and
// takes data: addresses for images and styles only.
//
// Below all that, the web engine's network reaches the port 443 of `httpsHost` and nothing else,
// from any frame, WebRTC included: the first call fixes the host for every view, as the engine
// starts.
extern "C" QWidget* zv_make_web_view(QWidget* parent, const char* httpsHost);
using MakeWebView = QWidget* (*)(QWidget* parent, const char* httpsHost);
inline constexpr const char* kMakeWebViewSymbol = "zv_make_web_view";
