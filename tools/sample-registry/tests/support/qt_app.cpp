#include "qt_app.h"

#include <QCoreApplication>

namespace sample_registry::testing {

void ensureQtApp() {
    // A test program that made its own (a widgets application, say) keeps it.
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "sample_registry_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace sample_registry::testing
