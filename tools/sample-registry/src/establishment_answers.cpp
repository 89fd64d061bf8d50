#include "establishment_answers.h"

#include "answer_writer.h"
#include "status_words.h"

namespace sample_registry {

namespace {

void summary(AnswerWriter& answer, const Establishment& e) {
    answer.text("codigo", e.codigo);
    answer.text("nombre", e.nombre);
    answer.text("localidad", e.localidad);
    answer.text("provincia", e.provincia);
}

void listStatus(AnswerWriter& answer, std::size_t count) {
    answer.text("resultado", QString(count > 0 ? kOk : kNotFound));
    answer.number("cantidadDeResultados", static_cast<qsizetype>(count));
}

}  // namespace

QByteArray establishmentListAnswer(const Dataset& data, const std::vector<std::size_t>& rows) {
    AnswerWriter answer("respuestaBusqueda");
    listStatus(answer, rows.size());
    if (!rows.empty()) {
        answer.start("establecimientos");
        for (std::size_t row : rows) {
            answer.start("establecimientoReducido");
            summary(answer, data.establishments[row]);
            answer.end();
        }
        answer.end();
    }
    return answer.finish();
}

QByteArray nearestAnswer(const Dataset& data, const std::vector<Located>& rows) {
    AnswerWriter answer("respuestaCercanos");
    listStatus(answer, rows.size());
    if (!rows.empty()) {
        answer.start("establecimientos");
        for (const Located& row : rows) {
            answer.start("establecimientoLocalizado");
            summary(answer, data.establishments[row.index]);
            answer.text("distancia", QString::number(row.km, 'f', 2));
            answer.end();
        }
        answer.end();
    }
    return answer.finish();
}

QByteArray establishmentAnswer(const Establishment* e, const QString& successWord) {
    if (!e) return notFoundAnswer("respuestaEstablecimiento");
    AnswerWriter answer("respuestaEstablecimiento");
    answer.text("resultado", successWord);
    answer.text("nombre", e->nombre);
    answer.text("codigo", e->codigo);
    answer.text("gln", e->gln);
    answer.text("tipologia", e->tipologia);
    answer.text("categoriaDeLaTipologia", e->categoriaDeLaTipologia);
    answer.text("dependencia", e->dependencia);
    answer.text("origenDelFinanciamiento", e->origenDelFinanciamiento);
    answer.text("cuit", e->cuit);
    answer.text("regionSanitaria", e->regionSanitaria);
    answer.address(e->domicilio);
    answer.text("localidad", e->localidad);
    answer.text("depto", e->depto);
    answer.text("provincia", e->provincia);
    answer.phones(e->telefonos);
    if (e->participaciones) {
        answer.start("participaciones");
        for (const auto& [flag, value] : *e->participaciones) answer.text(flag, value);
        answer.end();
    }
    answer.mapPosition(e->coordenadasDeMapa);
    return answer.finish();
}

QByteArray servicesAnswer(const Establishment* e) {
    if (!e) return notFoundAnswer("respuestaPrestaciones");
    AnswerWriter answer("respuestaPrestaciones");
    answer.text("resultado", QString(kOk));
    answer.text("codigo", e->codigo);
    answer.start("prestaciones");
    for (const auto& service : e->prestaciones) {
        answer.start("prestacion");
        answer.text("nombre", service.nombre);
        answer.text("disponible", service.disponible);
        answer.end();
    }
    answer.end();
    return answer.finish();
}

QByteArray bedsAnswer(const Establishment* e) {
    if (!e || !e->camas) return notFoundAnswer("respuestaCamas");
    AnswerWriter answer("respuestaCamas");
    answer.text("resultado", QString(kOk));
    answer.text("codigo", e->codigo);
    for (const auto& [name, count] : e->camas->counts) answer.number(name, count);
    return answer.finish();
}

}  // namespace sample_registry
