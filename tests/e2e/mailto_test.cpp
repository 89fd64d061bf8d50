/*
 * Checks that mailtoUrl() keeps each text of a draft inside its own part of the link, whatever URL
 * characters it holds. Each test builds a draft and reads the parts back from the resulting QUrl.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "engine/qt/platform/mail_link.h"

namespace zv::engine::qt {
namespace {

TEST(MailtoUrl, BodyKeepsAmpersandsQuestionMarksAndLineBreaks) {
    const MailDraft draft{{"soporte@zelbor.example"},
                          "Consulta Zelbor Vorivi",
                          "Hola & adiós?\nsegunda=línea&cc=otro@example.org\r\nfin"};
    const QUrl url = mailtoUrl(draft);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "soporte@zelbor.example");
    const QUrlQuery q(url);
    // Only the two fields: nothing in the texts added a header.
    ASSERT_EQ(q.queryItems().size(), 2);
    EXPECT_FALSE(q.hasQueryItem("cc"));
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Consulta Zelbor Vorivi");
    // The lone \n has become \r\n, while the \r\n already there is still one break.
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded),
              QString("Hola & adiós?\r\nsegunda=línea&cc=otro@example.org\r\nfin"));
    // The decoded values can't show how the link is written: here & is %26, and ó is its two UTF-8
    // bytes.
    const QByteArray encoded = url.toEncoded();
    EXPECT_TRUE(encoded.contains("body=Hola%20%26%20adi%C3%B3s%3F%0D%0Asegunda%3Dl"))
        << encoded.data();
}

TEST(MailtoUrl, SubjectAndRecipientCannotAddHeaders) {
    const MailDraft draft{{"a@b.example?bcc=x@y.example"}, "hi&bcc=x@y.example\nBcc: z", ""};
    const QUrl url = mailtoUrl(draft);
    const QUrlQuery q(url);
    // The empty body still counts as an item.
    ASSERT_EQ(q.queryItems().size(), 2);
    // Unlike in the body, the bare \n stays as it is.
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "hi&bcc=x@y.example\nBcc: z");
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "");
    EXPECT_EQ(url.path(QUrl::FullyDecoded), "a@b.example?bcc=x@y.example");
}

}  // namespace
}  // namespace zv::engine::qt
