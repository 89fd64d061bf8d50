#include "engine/qt/web/web_view_module.h"

#include <QWebEnginePage>
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* zv_make_web_view(QWidget* parent) {
    auto* view = new QWebEngineView(parent);  // owned by the caller, which holds it uniquely
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->page()->setBackgroundColor(Qt::transparent);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}
