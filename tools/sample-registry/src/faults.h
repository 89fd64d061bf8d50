#pragma once

#include <QStringList>
#include <optional>

#include "reply.h"

namespace sample_registry {

// Misbehaviour on request, for the tests: a request whose path starts with "/fault/<mode>"
// before "/zelbor/services/rest/" gets its answer spoiled in that way.
enum class FaultMode {
    None,
    Delay,      // "delay-<ms>": the right answer, <ms> milliseconds late
    Empty,      // "empty": status 200 with an empty body
    Malformed,  // "malformed": the right answer cut off inside its elements
    Html,       // "html": a server error page in HTML, status 500
    Close,      // "close": the headers and half the body, then the connection is closed
};

struct Fault {
    FaultMode mode = FaultMode::None;
    int delayMs = 0;
};

inline constexpr int kLongestDelayMs = 600000;

// Takes a leading "fault", "<mode>" pair off `segments`. No pair: FaultMode::None. A mode it
// does not know: absent, so that a typo in a test fails loudly.
std::optional<Fault> takeFault(QStringList& segments);

// The body of `xml` cut at an end tag before its middle, so its elements stay open.
QByteArray cutInsideElements(const QByteArray& xml);

Reply serverErrorPage();

}  // namespace sample_registry
