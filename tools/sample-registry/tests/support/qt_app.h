#pragma once

namespace sample_registry::testing {

// Qt's networking and processes need an application object; the tests share one, made on
// first use.
void ensureQtApp();

}  // namespace sample_registry::testing
