#pragma once

#include <QByteArray>
#include <QXmlStreamWriter>

#include "records.h"

namespace sample_registry {

// Builds one XML answer: the declaration, a document element and its content, compact UTF-8.
// QXmlStreamWriter does the escaping, so names with "&" or "<" reach the app intact.
class AnswerWriter {
  public:
    explicit AnswerWriter(const QString& rootName);
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;

    void start(const QString& name) { writer_.writeStartElement(name); }
    void end() { writer_.writeEndElement(); }
    void text(const QString& name, const QString& value) { writer_.writeTextElement(name, value); }
    void text(const QString& name, const Text& value) {
        if (value) text(name, *value);
    }
    void number(const QString& name, qsizetype value) { text(name, QString::number(value)); }

    void address(const std::optional<Address>& address);
    void phones(const Phones& phones);
    void mapPosition(const std::optional<MapPosition>& position);

    // Closes every open element and hands over the text.
    QByteArray finish();

  private:
    QByteArray bytes_;
    QXmlStreamWriter writer_{&bytes_};
};

// The answer to a lookup whose code names no record: the status alone.
QByteArray notFoundAnswer(const QString& rootName);

}  // namespace sample_registry
