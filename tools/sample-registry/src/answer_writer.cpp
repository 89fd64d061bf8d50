#include "answer_writer.h"

#include "status_words.h"

namespace sample_registry {

AnswerWriter::AnswerWriter(const QString& rootName) {
    writer_.setAutoFormatting(false);
    writer_.writeStartDocument();
    writer_.writeStartElement(rootName);
}

void AnswerWriter::address(const std::optional<Address>& address) {
    if (!address) return;
    start("domicilio");
    text("direccion", address->direccion);
    text("codigoPostal", address->codigoPostal);
    end();
}

void AnswerWriter::phones(const Phones& phones) {
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (!phones[i]) continue;
        start(QString("telefono%1").arg(i + 1));
        text("tipo", phones[i]->tipo);
        text("numero", phones[i]->numero);
        end();
    }
}

void AnswerWriter::mapPosition(const std::optional<MapPosition>& position) {
    if (!position) return;
    start("coordenadasDeMapa");
    text("latitud", position->latitud);
    text("longitud", position->longitud);
    text("nivelZoom", position->nivelZoom);
    end();
}

QByteArray AnswerWriter::finish() {
    writer_.writeEndDocument();
    return bytes_;
}

QByteArray notFoundAnswer(const QString& rootName) {
    AnswerWriter answer(rootName);
    answer.text("resultado", QString(kNotFound));
    return answer.finish();
}

}  // namespace sample_registry
