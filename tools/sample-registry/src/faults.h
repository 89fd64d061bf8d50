#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "reply.h"

namespace sample_registry {

// Misbehaviour on request, for the tests: a request whose path starts with "/fault/<mode>"
// before "/zelbor/services/rest/" gets its answer spoiled in that way. "<mode>@<word>" spoils
// only the requests whose resource path holds <word> (the count request of a listing, say), and
// answers the others rightly.
enum class FaultMode {
    None,
    Delay,        // "delay-<ms>": the right answer, <ms> milliseconds late
    Empty,        // "empty": status 200 with an empty body
    Malformed,    // "malformed": the right answer cut off inside its elements
    Html,         // "html": a server error page in HTML, status 500
    Xhtml,        // "xhtml": an application server's error page, well-formed XHTML, status 500
    Close,        // "close": the headers and half the body, then the connection is closed
    Stream,       // "stream-<MB>": a listing answer of about <MB> megabytes, sent as the client
                  // reads it, with no length announced
    Gzip,         // "gzip-<MB>": the same, gzip-encoded as it is sent (some 180 to 1 on the wire)
    GzipCorrupt,  // "gzip-corrupt": a gzip-encoded listing whose deflate data turns invalid
                  // after its first rows, followed by 4 MB more, with no length announced;
                  // "gzip-corrupt-<status>": the same under an error status (400 to 599)
};

struct Fault {
    FaultMode mode = FaultMode::None;
    int delayMs = 0;
    int streamMb = 0;
    int status = 200;  // of a corrupt gzip body
    QString only;      // not empty: the fault applies to the resource paths that hold it
};

inline constexpr int kLongestDelayMs = 600000;
inline constexpr int kLargestStreamMb = 1024;
inline constexpr qsizetype kCorruptGzipJunkBytes = qsizetype{4} << 20;

// Takes a leading "fault", "<mode>" pair off `segments`. No pair: FaultMode::None. A mode it
// does not know: absent, so that a typo in a test fails loudly.
std::optional<Fault> takeFault(QStringList& segments);

// The body of `xml` cut at an end tag before its middle, so its elements stay open.
QByteArray cutInsideElements(const QByteArray& xml);

Reply serverErrorPage();
Reply xhtmlServerErrorPage();

// The pieces of a listing answer of at least `megabytes` MB: its head, one row repeated, and its
// tail. Whole, it is a well-formed answer with status OK.
struct StreamedListing {
    QByteArray head;
    QByteArray row;
    QByteArray tail;
    qint64 rows = 0;
};
StreamedListing streamedListing(int megabytes);

}  // namespace sample_registry
