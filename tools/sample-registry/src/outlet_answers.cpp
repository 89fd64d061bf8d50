/*
 * Turns outlet and ministry records into XML answers through an AnswerWriter. Pharmacies and
 * drugstores share the same code, and an OutletNames value supplies the element names that differ.
 * Searches pass row indices into the full record list, while lookups pass a pointer that is null
 * when nothing was found.
 */
#include "outlet_answers.h"

#include "answer_writer.h"
#include "status_words.h"

namespace sample_registry {

const OutletNames& pharmacyNames() {
    static const OutletNames names{"respuestaFarmacias", "farmacias", "farmaciaReducida",
                                   "respuestaFarmacia"};
    return names;
}

const OutletNames& drugstoreNames() {
    static const OutletNames names{"respuestaDroguerias", "droguerias", "drogueriaReducida",
                                   "respuestaDrogueria"};
    return names;
}

// Rows keep the order they are given in. Each must be a valid index into outlets, as the access is
// not bounds-checked.
QByteArray outletListAnswer(const std::vector<Outlet>& outlets,
                            const std::vector<std::size_t>& rows, const OutletNames& names) {
    AnswerWriter answer(names.listRoot);
    answer.text("resultado", QString(rows.empty() ? kNotFound : kOk));
    answer.number("cantidadDeResultados", static_cast<qsizetype>(rows.size()));
    // With no rows the answer carries the not-found word and a count of 0, and the list element is
    // left out altogether.
    if (!rows.empty()) {
        answer.start(names.list);
        for (std::size_t row : rows) {
            const Outlet& o = outlets[row];
            answer.start(names.row);
            answer.text("codigo", o.codigo);
            answer.text("nombre", o.nombre);
            answer.text("localidad", o.localidad);
            answer.text("provincia", o.provincia);
            answer.end();
        }
        answer.end();
    }
    return answer.finish();
}

// A null record gives a not-found answer under the same document element a found one would have.
// The caller chooses the word for success.
QByteArray outletAnswer(const Outlet* o, const QString& successWord, const OutletNames& names) {
    if (!o) return notFoundAnswer(names.recordRoot);
    AnswerWriter answer(names.recordRoot);
    answer.text("resultado", successWord);
    answer.text("codigo", o->codigo);
    answer.text("nombre", o->nombre);
    answer.text("localidad", o->localidad);
    answer.text("tipologia", o->tipologia);
    answer.text("categoriaTipologia", o->categoriaTipologia);
    answer.text("dependencia", o->dependencia);
    answer.text("origenDelFinanciamiento", o->origenDelFinanciamiento);
    answer.address(o->domicilio);
    answer.text("depto", o->depto);
    answer.text("provincia", o->provincia);
    answer.phones(o->telefonos);
    answer.mapPosition(o->coordenadasDeMapa);
    return answer.finish();
}

QByteArray ministryAnswer(const Ministry* m) {
    if (!m) return notFoundAnswer("respuestaMinisterio");
    AnswerWriter answer("respuestaMinisterio");
    answer.text("resultado", QString(kNoError));
    answer.text("codigo", m->codigo);
    answer.text("nombre", m->nombre);
    answer.text("localidad", m->localidad);
    answer.text("ministroDeSalud", m->ministroDeSalud);
    answer.address(m->domicilio);
    answer.text("provincia", m->provincia);
    answer.phones(m->telefonos);
    answer.mapPosition(m->coordenadasDeMapa);
    return answer.finish();
}

}  // namespace sample_registry
